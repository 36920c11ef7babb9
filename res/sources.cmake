# Sources of res/ for quorlith_ui.
target_sources(quorlith_ui PRIVATE
  res/image_resources.cpp
  res/images.qrc
  res/moon.qrc
)
