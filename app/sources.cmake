target_sources(quorlith_core PRIVATE
  app/bootstrap.cpp
)
