# Area-scan parameter-information tree, the overlay both models build their trees with, and the
# design-information reader, in process.
orbi_add_test(area_tree_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tree_node_table_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tree_overlay_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tree_sections_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/design_info_reader_test.cpp
  LIBS orbi_velmora_tables orbi_tresquin_tables orbi_durnast_tables orbi_area)

# The three area-scan deliverables started through Std_entry on the simulated board. The framework
# comes before sim_host, so that the runtime's import library follows the framework's imports
# (the Windows linker resolves in order).
orbi_add_test(area_startup_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tree_startup_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/design_info_startup_test.cpp
  LIBS orbi_velmora_tables orbi_tresquin_tables orbi_durnast_tables orbi_area orbi_framework sim_host tavrin5
       morvik orbi_hw)
add_dependencies(area_startup_tests Velmora Tresquin Durnast)
# The formats tests' GenICam reader reads the deliverables' documents back, where it is built.
if(TARGET formats_genapi_reader)
  add_dependencies(area_startup_tests formats_genapi_reader)
  target_compile_definitions(area_startup_tests PRIVATE ORBI_GENAPI_READER="$<TARGET_FILE:formats_genapi_reader>")
endif()
