# Sources of tools/ for quorlith_core (no widgets) and quorlith_ui.
