# Sources of astro/ for quorlith_core (no widgets) and quorlith_ui.
