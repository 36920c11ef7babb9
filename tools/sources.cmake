# Sources of tools/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  tools/dial_string.cpp
  tools/phone_info.cpp
)
target_sources(quorlith_ui PRIVATE
  tools/phone_info_dlg.cpp
  tools/quick_dial_dlg.cpp
)
