# orbi_add_deliverable(<Name> SOURCES ... [LIBS ...]): the applet library <Name>.so / <Name>.dll.
# It exports exactly the 32 names of the applet interface (version script on Linux, .def file on
# Windows), binds its own symbols locally (-Bsymbolic) so that two applet libraries in one process
# share nothing, and links the framework, the applet runtime and the hardware access library.
# SOURCES or LIBS must define deliverableDescription() (framework/deliverable.h) and Info.

# In byte order of the names (capitals first); on Windows they are numbered 1 to 32 in this order,
# so Info is 24 and Std_entry 32.
set(ORBI_APPLET_EXPORTS
  Fg_AcquireEx Fg_AllocShading Fg_FreeGrabber Fg_FreeShading Fg_freeParameterStringWithType
  Fg_getAppletId Fg_getEventMask Fg_getEventName Fg_getLastErrorNumber Fg_getLastPicNumberBlockingEx
  Fg_getLastPicNumberEx Fg_getNrOfParameter Fg_getParameterId Fg_getParameterIdByName
  Fg_getParameterInfo Fg_getParameterInfoXML Fg_getParameterName Fg_getParameterWithType
  Fg_getStatusEx Fg_loadConfig Fg_saveConfig Fg_setParameterWithType Fg_stopAcquireEx Info
  Shad_FreeAccess Shad_GetAccess Shad_GetMaxLine Shad_SetFixedPatternNoiseLine Shad_SetMultValueLine
  Shad_SetSubValueLine Shad_WriteActLine Std_entry)

function(orbi_add_deliverable name)
  cmake_parse_arguments(D "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${D_SOURCES})
  target_link_libraries(${name} PRIVATE ${D_LIBS} orbi_framework morvik orbi_hw)

  # The exports live in static libraries; naming them as undefined pulls them in.
  set(symbol_prefix "")
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(symbol_prefix "_")
  endif()
  foreach(export IN LISTS ORBI_APPLET_EXPORTS)
    target_link_options(${name} PRIVATE "-Wl,--undefined=${symbol_prefix}${export}")
  endforeach()

  if(WIN32)
    # Each name gets its place in the list as its ordinal.
    set(def_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    set(def_names "")
    set(ordinal 1)
    foreach(export IN LISTS ORBI_APPLET_EXPORTS)
      string(APPEND def_names "  ${export} @${ordinal}\n")
      math(EXPR ordinal "${ordinal} + 1")
    endforeach()
    file(CONFIGURE OUTPUT ${def_file} CONTENT "LIBRARY ${name}.dll\nEXPORTS\n${def_names}" @ONLY)
    target_sources(${name} PRIVATE ${def_file})
  else()
    set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    list(JOIN ORBI_APPLET_EXPORTS ";\n    " map_names)
    file(CONFIGURE OUTPUT ${version_script}
         CONTENT "{\n  global:\n    ${map_names};\n  local:\n    *;\n};\n" @ONLY)
    target_link_options(${name} PRIVATE "-Wl,--version-script=${version_script}" "-Wl,-Bsymbolic")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${version_script})
  endif()
endfunction()
