# Sources of store/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  store/add_location.cpp
  store/city_queries.cpp
  store/euro_rates.cpp
  store/key_writer.cpp
  store/location_choice.cpp
  store/rates_import.cpp
  store/record_values.cpp
  store/seed_import.cpp
  store/seed_text.cpp
  store/settings_store.cpp
  store/store_action.cpp
  store/working_date.cpp
  store/zone_clock.cpp
  store/zone_rules.cpp
  store/zone_rules_update.cpp
  store/zone_source.cpp
)
target_sources(quorlith_ui PRIVATE
  store/add_city_dlg.cpp
  store/change_date_dlg.cpp
  store/city_controls.cpp
  store/city_list_dlg.cpp
  store/delete_city_dlg.cpp
  store/select_location_dlg.cpp
)
