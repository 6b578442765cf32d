# GenApi XML and configuration files against their floors.
add_executable(bench_formats ${CMAKE_CURRENT_LIST_DIR}/formats_bench.cpp)
target_link_libraries(bench_formats PRIVATE orbi_area orbi_velmora_tables orbi_framework sim_host tavrin5 morvik
                      orbi_hw orbi_platform benchmark::benchmark)
set_target_properties(bench_formats PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBI_OUTPUT_DIR})
add_dependencies(bench_formats Velmora)
