# Configuration files of every deliverable saved and loaded through the exports on the simulated
# board.
set(config_deliverables Velmora Tresquin Durnast Ombrelt Kivvel)
orbi_add_test(config_e2e_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_save_test.cpp ${CMAKE_CURRENT_LIST_DIR}/config_load_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/config_round_trip_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(config_e2e_tests ${config_deliverables} travenne)

# Saves with one allocation failing, every allocation in turn: a program of its own, as it replaces
# the global allocation functions.
orbi_add_test(config_allocation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_allocation_test.cpp ${CMAKE_SOURCE_DIR}/tests/common/failing_allocations.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(config_allocation_tests ${config_deliverables})

# Values handed to the setters in a value type of another width, and what the exports touch of a
# caller's value.
orbi_add_test(value_width_e2e_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/short_string_test.cpp ${CMAKE_CURRENT_LIST_DIR}/caller_bytes_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(value_width_e2e_tests ${config_deliverables})

# Node limits against the setters' checks and what the getters and saved files answer near them.
orbi_add_test(fixed_limits_e2e_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fixed_limits_test.cpp ${CMAKE_CURRENT_LIST_DIR}/near_limits_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(fixed_limits_e2e_tests ${config_deliverables})

# Direct writes of design parameters against what a later refused set puts back.
orbi_add_test(direct_write_e2e_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/direct_write_test.cpp
  LIBS sim_host tavrin5 morvik orbi_hw)
add_dependencies(direct_write_e2e_tests ${config_deliverables})
