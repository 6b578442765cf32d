orbi_add_fuzzer(config SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/config_fuzz.cpp LIBS orbi_framework)
