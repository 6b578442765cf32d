# The checks of the start-value tables refuse the rows that would never reach a design and take
# the others: start_value_checks.cpp compiles only if they do.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_test(NAME DesignStartValues.ChecksRefuseRowsThatReachNoDesign
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -I${CMAKE_SOURCE_DIR}
                   ${CMAKE_CURRENT_LIST_DIR}/start_value_checks.cpp)
endif()
