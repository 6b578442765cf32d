# GenApi XML and configuration files against their size.
add_executable(bench_formats ${CMAKE_CURRENT_LIST_DIR}/formats_bench.cpp)
target_link_libraries(bench_formats PRIVATE orbi_framework benchmark::benchmark)
set_target_properties(bench_formats PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBI_OUTPUT_DIR})
