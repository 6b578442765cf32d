# Area-scan applet model: tables, registry, Info and the wrapper's construction, in process.
orbi_add_test(area_model_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/area_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/parameter_registry_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/area_info_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/area_wrapper_test.cpp
  LIBS orbi_velmora_tables orbi_tresquin_tables orbi_durnast_tables orbi_area)
