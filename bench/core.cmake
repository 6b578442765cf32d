# Typed access through the exports in each id space against the raw simulated-SDK call it turns into.
# The probe applet is the tests' own; without the tests it is built for this benchmark.
include(${CMAKE_SOURCE_DIR}/tests/e2e/probe/probe.cmake)
orbi_add_bench(bench_typed_access
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/typed_access_bench.cpp
  LIBS sim_host tavrin5 morvik orbi_hw orbi_platform
  OPENS Probelet Velmora Tresquin)
