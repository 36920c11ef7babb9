# Sources of tools/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  tools/day_night_line.cpp
  tools/distance.cpp
  tools/time_calc.cpp
  tools/world_clock.cpp
)
target_sources(quorlith_ui PRIVATE
  tools/distance_dlg.cpp
  tools/time_calc_dlg.cpp
  tools/world_time_dlg.cpp
)
