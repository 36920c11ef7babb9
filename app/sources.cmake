# Sources of app/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  app/bootstrap.cpp
  app/first_start.cpp
  app/home_values.cpp
  app/startup_texts.cpp
)
target_sources(quorlith_ui PRIVATE
  app/about_box_dlg.cpp
  app/about_dlg.cpp
  app/application.cpp
  app/command_table.cpp
  app/main_frame.cpp
  app/orvanetravel_view.cpp
)
