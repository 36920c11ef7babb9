target_sources(quorlith_core PRIVATE
  store/settings_store.cpp
)
