# Sources of app/ for quorlith_core (no widgets) and quorlith_ui.
