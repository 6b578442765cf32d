# Design descriptions: the applet image that the simulated runtime reads.
orbi_add_fuzzer(design SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_fuzz.cpp LIBS sim_design)
