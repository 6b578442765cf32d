# An applet library loaded and unloaded again and again while the logging dispatcher is connected:
# a program of its own, as the dispatcher is installed before the first library logs.
orbi_add_test(framework_unload_tests PROCESS_PER_TEST
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/unload_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(framework_unload_tests Probelet travenne)
