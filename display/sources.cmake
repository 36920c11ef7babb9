# Sources of display/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  display/color_choices.cpp
  display/colors.cpp
)
target_sources(quorlith_ui PRIVATE
  display/color_palette_dlg.cpp
  display/color_prefs_dlg.cpp
  display/painted_dialog.cpp
  display/painted_text.cpp
)
