# Start-up of each area-scan deliverable through Std_entry against the design-id look-ups it makes.
orbi_add_bench(bench_startup
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp
  LIBS sim_host tavrin5 morvik orbi_hw orbi_platform
  OPENS Velmora Tresquin Durnast)
