# Configuration files loaded into started area and line-scan applets on the simulated board.
orbi_add_fuzzer(config_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_load_fuzz.cpp LIBS sim_host)
add_dependencies(fuzz_config_load Velmora Ombrelt Kivvel tavrin5)
# The host calls the exports through its own record type, which the function sanitizer reports.
target_compile_options(fuzz_config_load PRIVATE -fno-sanitize=function)
