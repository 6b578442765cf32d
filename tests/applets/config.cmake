# The configuration engine in process, on stand-in handlers.
orbi_add_test(config_engine_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_engine_test.cpp
  LIBS orbi_velmora_tables orbi_area)
