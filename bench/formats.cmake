# GenApi XML and configuration files against their floors.
orbi_add_bench(bench_formats
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/formats_bench.cpp
  LIBS orbi_area orbi_velmora_tables orbi_framework sim_host tavrin5 morvik orbi_hw orbi_platform
  OPENS Velmora)
