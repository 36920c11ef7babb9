# Sources of display/ for quorlith_core (no widgets) and quorlith_ui.
