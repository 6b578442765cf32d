# The configuration engine in process, on stand-in handlers, and each area deliverable's lists.
orbi_add_test(config_engine_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_engine_test.cpp ${CMAKE_CURRENT_LIST_DIR}/area_config_lists_test.cpp
  LIBS orbi_velmora_tables orbi_tresquin_tables orbi_durnast_tables orbi_area)
