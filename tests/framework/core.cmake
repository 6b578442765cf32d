# Wrapper base, typed access, look-ups and exports, exercised in-process without a board.
orbi_add_test(framework_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/value_types_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/handed_out_strings_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/applet_wrapper_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/exports_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/error_codes_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/shared_records_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/block_arena_test.cpp
  LIBS orbi_framework morvik orbi_hw)
