target_sources(quorlith_core PRIVATE
  store/seed_import.cpp
  store/seed_text.cpp
  store/settings_store.cpp
)
