target_sources(quorlith_core PRIVATE
  platform/clock.cpp
  platform/clock_timer.cpp
  platform/desktop_scale.cpp
  platform/find_row.cpp
  platform/home.cpp
  platform/message.cpp
  platform/numbers.cpp
  platform/registry.cpp
  platform/registry_health.cpp
  platform/registry_open.cpp
  platform/registry_sqlite.cpp
  platform/rgb.cpp
  platform/utf8_text.cpp
  platform/variant_time.cpp
)
target_sources(quorlith_ui PRIVATE
  platform/date_picker.cpp
  platform/edit_text.cpp
  platform/message_box.cpp
  platform/paint.cpp
  platform/painted_accessibility.cpp
  platform/painted_labels.cpp
  platform/picker_combo.cpp
  platform/resources.cpp
  platform/screen_scale.cpp
  platform/sorted_rows.cpp
  platform/uniform_rows.cpp
)
# The desktop scale is set through Qt's global factor, which has no public setter.
target_link_libraries(quorlith_ui PRIVATE Qt6::GuiPrivate)
