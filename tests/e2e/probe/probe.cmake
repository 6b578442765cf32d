# The probe applet: a small applet model on the framework, built as a deliverable with the 32
# exports and started on the simulated board like any applet library. The tests and the benchmarks
# both open it, and either may be built without the other: each includes this file, and the first
# include defines Probelet.
include_guard(GLOBAL)

# orbi_add_probe(<Name>): the probe applet library <Name>, its image embedded; it hands the SDK
# library <Name>.hap as its HAP file.
function(orbi_add_probe name)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  orbi_add_deliverable(${name} SOURCES ${dir}/probe_applet.cpp ${dir}/probe_deliverable.cpp)
  string(TOLOWER ${name}_image image_symbol)
  target_compile_definitions(${name} PRIVATE PROBE_HAP_FILE="${name}.hap" PROBE_IMAGE=${image_symbol})
  orbi_embed_file(${name} ${dir}/probe.design ${image_symbol})
endfunction()

orbi_add_probe(Probelet)
# The HAP file of the external-image path lies beside the libraries; it differs from the image.
add_custom_command(TARGET Probelet POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/probe_external.hap
          ${ORBI_OUTPUT_DIR}/Probelet.hap)
