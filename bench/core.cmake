# Typed access through the exports in each id space against the raw simulated-SDK call it turns into.
add_executable(bench_typed_access ${CMAKE_CURRENT_LIST_DIR}/typed_access_bench.cpp)
target_link_libraries(bench_typed_access PRIVATE sim_host tavrin5 morvik orbi_hw orbi_platform benchmark::benchmark)
set_target_properties(bench_typed_access PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBI_OUTPUT_DIR})
add_dependencies(bench_typed_access Probelet Velmora)
