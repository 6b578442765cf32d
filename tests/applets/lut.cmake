# The processing curve of the lookup tables, in process.
orbi_add_test(lut_curve_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lut_curve_test.cpp
  LIBS orbi_common)
