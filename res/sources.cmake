# Sources of res/ for quorlith_core (no widgets) and quorlith_ui.
