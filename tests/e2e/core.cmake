include(${CMAKE_CURRENT_LIST_DIR}/probe/probe.cmake)
# A second copy of the probe under another name has no HAP file, for the missing-file case.
orbi_add_probe(ProbeletNoHap)

# Every applet library built in this tree has its export table checked.
set(orbi_checked_deliverables Probelet)
foreach(name Velmora Tresquin Durnast Ombrelt Kivvel)
  if(TARGET ${name})
    list(APPEND orbi_checked_deliverables ${name})
  endif()
endforeach()

orbi_add_test(framework_e2e_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/export_table.cpp
          ${CMAKE_CURRENT_LIST_DIR}/export_table_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/probe_start_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/probe_access_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
list(JOIN orbi_checked_deliverables "," deliverable_list)
target_compile_definitions(framework_e2e_tests PRIVATE ORBI_CHECKED_DELIVERABLES="${deliverable_list}")
add_dependencies(framework_e2e_tests ${orbi_checked_deliverables} ProbeletNoHap)

# In-process binding of the SDK library by the probe wrapper. This program defines the applet-side
# exports itself, so it loads the SDK library only by name and never links it.
orbi_add_test(framework_binding_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdk_binding_test.cpp ${CMAKE_CURRENT_LIST_DIR}/probe/probe_applet.cpp
  LIBS orbi_framework morvik orbi_hw)
target_compile_definitions(framework_binding_tests PRIVATE PROBE_DESIGN="${CMAKE_CURRENT_LIST_DIR}/probe/probe.design")
add_dependencies(framework_binding_tests Probelet)
add_dependencies(framework_binding_tests tavrin5 tavrin5_noinit tavrin5_noslave tavrin5_nolasterror travenne)
