# Sources of astro/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  astro/sun_engine.cpp
  astro/time_info_format.cpp
)
