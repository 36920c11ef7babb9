# Sources of store/ for quorlith_core (no widgets) and quorlith_ui.
