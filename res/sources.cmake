# Sources of res/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  res/dialog_templates.cpp
  res/menu_resources.cpp
)
target_sources(quorlith_ui PRIVATE
  res/image_resources.cpp
  res/images.qrc
  res/moon.qrc
)
