# Sources of display/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  display/colors.cpp
)
target_sources(quorlith_ui PRIVATE
  display/painted_dialog.cpp
  display/painted_text.cpp
)
