# Sources of store/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  store/city_queries.cpp
  store/record_values.cpp
  store/seed_import.cpp
  store/seed_text.cpp
  store/settings_store.cpp
  store/zone_clock.cpp
)
target_sources(quorlith_ui PRIVATE
  store/city_controls.cpp
)
