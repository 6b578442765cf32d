orbi_add_fuzzer(settings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings_fuzz.cpp LIBS orbi_support)
