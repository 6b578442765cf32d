# Start-up of each area-scan deliverable through Std_entry against the design-id look-ups it makes.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE sim_host tavrin5 morvik orbi_hw orbi_platform benchmark::benchmark)
set_target_properties(bench_startup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBI_OUTPUT_DIR})
add_dependencies(bench_startup Velmora Tresquin Durnast)
