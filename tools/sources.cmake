# Sources of tools/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  tools/clothing_sizes.cpp
  tools/currency.cpp
  tools/currency_codes.cpp
  tools/day_night_line.cpp
  tools/dial_string.cpp
  tools/distance.cpp
  tools/phone_info.cpp
  tools/time_calc.cpp
  tools/units.cpp
  tools/world_clock.cpp
  tools/world_time_cities.cpp
)
target_sources(quorlith_ui PRIVATE
  tools/currency_controls.cpp
  tools/currency_dlg.cpp
  tools/currency_rates_dlg.cpp
  tools/distance_dlg.cpp
  tools/phone_info_dlg.cpp
  tools/quick_dial_dlg.cpp
  tools/shopping_dlg.cpp
  tools/time_calc_dlg.cpp
  tools/units_dlg.cpp
  tools/world_time_dlg.cpp
)
