# Sources of astro/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  astro/moon_engine.cpp
  astro/moon_format.cpp
  astro/sun_engine.cpp
  astro/time_info_format.cpp
)
target_sources(quorlith_ui PRIVATE
  astro/moon_phase_dlg.cpp
)
