# Sources of tools/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_core PRIVATE
  tools/clothing_sizes.cpp
  tools/currency.cpp
  tools/units.cpp
)
