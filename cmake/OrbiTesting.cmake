# GoogleTest for the tests and Google Benchmark for the benchmarks: the distribution's packages on
# Linux; for the Windows cross build, the GoogleTest sources the distribution ships in
# /usr/src/googletest, built with our toolchain. What is not there is left out, with one message,
# so that the libraries and fgsim build on a machine without them.
set(orbi_left_out "")
if(ORBI_TESTS)
  if(WIN32)
    if(EXISTS /usr/src/googletest/CMakeLists.txt)
      set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
      add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
  else()
    find_package(GTest QUIET)
  endif()
  if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gmock)
    list(APPEND orbi_left_out "the tests (GoogleTest and GoogleMock: packages googletest libgtest-dev libgmock-dev)")
    set(ORBI_TESTS OFF)
  endif()
endif()
if(ORBI_BENCH)
  find_package(benchmark QUIET)
  if(NOT TARGET benchmark::benchmark)
    list(APPEND orbi_left_out "the benchmarks (Google Benchmark: package libbenchmark-dev)")
    set(ORBI_BENCH OFF)
  endif()
endif()
if(orbi_left_out)
  list(JOIN orbi_left_out " and " orbi_left_out_text)
  message(NOTICE "-- Left out ${orbi_left_out_text}: not found; install them and configure again to build them")
endif()

if(ORBI_TESTS)
  include(GoogleTest)
  # GoogleTest's header is the larger part of compiling a test file: it is compiled once, here,
  # and every test program takes that copy. The host is a program, so that its code is compiled
  # as the test programs' is (position-independent as an executable).
  file(WRITE ${CMAKE_BINARY_DIR}/orbi_test_pch_host.cpp "int main() { return 0; }\n")
  add_executable(orbi_test_pch_host ${CMAKE_BINARY_DIR}/orbi_test_pch_host.cpp)
  target_link_libraries(orbi_test_pch_host PRIVATE GTest::gtest)
  target_precompile_headers(orbi_test_pch_host PRIVATE <gtest/gtest.h>)
endif()

# orbi_add_test(<name> [PROCESS_PER_TEST] SOURCES ... LIBS ...): one test executable of a folder,
# registered with CTest, each test in a process of its own. Under an emulator (the Windows builds
# under Wine) and under the sanitizers a process start costs more than most tests: there the
# program runs whole, as one CTest test, unless its tests need a process each (PROCESS_PER_TEST).
function(orbi_add_test name)
  cmake_parse_arguments(T "PROCESS_PER_TEST" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM orbi_test_pch_host)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBI_OUTPUT_DIR})
  if((CMAKE_CROSSCOMPILING OR ORBI_SANITIZE OR ORBI_TSAN) AND NOT T_PROCESS_PER_TEST)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${ORBI_OUTPUT_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800)
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${ORBI_OUTPUT_DIR} DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
