# Parameter-information tree, configuration and LUT files, GenApi XML.
orbi_add_test(framework_formats_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/formats_parameter_info_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_config_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_config_index_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_lut_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_xml_builder_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_wrapper_files_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/formats_genapi_test.cpp
  LIBS orbi_framework morvik orbi_hw)

# The distribution's GenICam library reads our documents back (Linux only). Its pkg-config file
# names a dependency whose development files it does not pull in, so the pieces are found directly.
if(NOT WIN32)
  find_package(PkgConfig QUIET)
  find_path(ORBI_ARAVIS_INCLUDE_DIR arv.h PATH_SUFFIXES aravis-0.8)
  find_library(ORBI_ARAVIS_LIBRARY aravis-0.8)
  if(PkgConfig_FOUND)
    pkg_check_modules(ORBI_GLIB QUIET IMPORTED_TARGET glib-2.0 gobject-2.0 gio-2.0)
  endif()
  if(ORBI_ARAVIS_INCLUDE_DIR AND ORBI_ARAVIS_LIBRARY AND ORBI_GLIB_FOUND)
    add_executable(formats_genapi_reader ${CMAKE_CURRENT_LIST_DIR}/formats_genapi_reader.cpp)
    target_include_directories(formats_genapi_reader PRIVATE ${ORBI_ARAVIS_INCLUDE_DIR})
    target_link_libraries(formats_genapi_reader PRIVATE ${ORBI_ARAVIS_LIBRARY} PkgConfig::ORBI_GLIB)
    add_dependencies(framework_formats_tests formats_genapi_reader)
    target_compile_definitions(framework_formats_tests
      PRIVATE ORBI_GENAPI_READER="$<TARGET_FILE:formats_genapi_reader>")
  else()
    message(STATUS "GenICam library not found: its read-back test is skipped")
  endif()
endif()
