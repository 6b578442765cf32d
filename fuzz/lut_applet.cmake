# LUT files as a started applet loads them: the grey and a colour deliverable on the simulated
# board, built with the same instrumentation as the fuzzer.
if(NOT TARGET Durnast)
  add_subdirectory(${CMAKE_SOURCE_DIR}/deliverables ${CMAKE_BINARY_DIR}/deliverables)
endif()
orbi_add_fuzzer(lut_applet SOURCES ${CMAKE_CURRENT_LIST_DIR}/lut_applet_fuzz.cpp LIBS sim_host tavrin5)
add_dependencies(fuzz_lut_applet Velmora Durnast)
# The host calls the exports through its own record type, as the SDK library does; the function
# type check of the undefined-behaviour sanitizer would report every such call.
target_compile_options(sim_host PRIVATE -fno-sanitize=function)
