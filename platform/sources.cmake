target_sources(quorlith_core PRIVATE
  platform/clock.cpp
  platform/clock_timer.cpp
  platform/home.cpp
  platform/message.cpp
  platform/numbers.cpp
  platform/registry.cpp
  platform/registry_health.cpp
  platform/variant_time.cpp
)
target_sources(quorlith_ui PRIVATE
  platform/date_picker.cpp
  platform/message_box.cpp
  platform/paint.cpp
  platform/resources.cpp
  platform/sorted_rows.cpp
)
