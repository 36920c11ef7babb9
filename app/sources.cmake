# Sources of app/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  app/about_texts.cpp
  app/answer_command.cpp
  app/answer_store.cpp
  app/answers.cpp
  app/bootstrap.cpp
  app/city_lookup.cpp
  app/command_line.cpp
  app/first_start.cpp
  app/home_values.cpp
  app/import_rates.cpp
  app/startup_texts.cpp
  app/terminal_command.cpp
  app/update_zones.cpp
  app/zone_refresh.cpp
)
target_sources(quorlith_ui PRIVATE
  app/about_box_dlg.cpp
  app/about_dlg.cpp
  app/about_paint.cpp
  app/after_first_frame.cpp
  app/application.cpp
  app/command_table.cpp
  app/display_check.cpp
  app/main_frame.cpp
  app/orvanetravel_view.cpp
)
target_compile_definitions(quorlith_core PRIVATE QUORLITH_VERSION="${PROJECT_VERSION}")
set_property(SOURCE app/about_texts.cpp app/command_line.cpp app/import_rates.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QUORLITH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
