# Line-scan applet model in process, in one program with the area-scan model.
orbi_add_test(line_model_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/line_model_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/line_tree_test.cpp
  LIBS orbi_ombrelt_tables orbi_kivvel_tables orbi_line orbi_velmora_tables orbi_area)

# The line-scan deliverables started through Std_entry on the simulated board. The framework
# comes before sim_host, so that the runtime's import library follows the framework's imports.
orbi_add_test(line_startup_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/line_startup_test.cpp
  LIBS orbi_ombrelt_tables orbi_kivvel_tables orbi_line orbi_framework sim_host tavrin5 morvik orbi_hw)
add_dependencies(line_startup_tests Ombrelt Kivvel)
if(TARGET formats_genapi_reader)
  add_dependencies(line_startup_tests formats_genapi_reader)
  target_compile_definitions(line_startup_tests PRIVATE ORBI_GENAPI_READER="$<TARGET_FILE:formats_genapi_reader>")
endif()
