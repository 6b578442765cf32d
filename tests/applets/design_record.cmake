# The record of what the design holds and what a failed set writes back from it, in process.
orbi_add_test(design_record_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_record_test.cpp
  LIBS orbi_common)
