orbi_add_fuzzer(lut SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lut_fuzz.cpp LIBS orbi_framework)
