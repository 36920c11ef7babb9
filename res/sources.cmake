# Sources of res/ for quorlith_core (no widgets) and quorlith_ui.
target_sources(quorlith_ui PRIVATE res/images.qrc)
target_sources(quorlith_ui PRIVATE res/image_resources.cpp)
