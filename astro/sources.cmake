# Sources of astro/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  astro/moon_engine.cpp
  astro/moon_format.cpp
  astro/sun_engine.cpp
  astro/time_info.cpp
  astro/time_info_format.cpp
  astro/twilight_methods.cpp
)
target_sources(quorlith_ui PRIVATE
  astro/add_angles_dlg.cpp
  astro/time_info_dlg.cpp
  astro/twilight_dlg.cpp
  astro/twilight_help_dlg.cpp
)
target_sources(quorlith_ui PRIVATE
  astro/moon_phase_dlg.cpp
)
