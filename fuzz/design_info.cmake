# Design strings: the area model's reader of the design's debug sources and output-format inputs.
orbi_add_fuzzer(design_info SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_info_fuzz.cpp LIBS orbi_area)
