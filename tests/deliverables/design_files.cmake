# Run as a script (cmake -DPYTHON=... -DSOURCE=... -DFOLDER=... -P design_files.cmake): makes every
# deliverable's design file afresh into FOLDER and fails unless each equals the committed
# deliverables/<Name>/<Name>.design, and no committed one goes without its made one.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${PYTHON} ${SOURCE}/deliverables/make_design.py --into ${FOLDER} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_design.py failed: ${made}")
endif()

file(GLOB made_files RELATIVE ${FOLDER} ${FOLDER}/*.design)
file(GLOB committed_files RELATIVE ${SOURCE}/deliverables ${SOURCE}/deliverables/*/*.design)
set(differing "")
foreach(file IN LISTS made_files)
  string(REGEX REPLACE "\\.design$" "" name ${file})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/${file}
                          ${SOURCE}/deliverables/${name}/${file} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND differing "deliverables/${name}/${file}")
  endif()
  list(REMOVE_ITEM committed_files "${name}/${file}")
endforeach()
foreach(file IN LISTS committed_files)
  list(APPEND differing "deliverables/${file} (make_design.py makes none)")
endforeach()
if(NOT made_files)
  list(APPEND differing "every design file (make_design.py made none)")
endif()
if(differing)
  list(JOIN differing "\n  " text)
  message(FATAL_ERROR "Not what make_design.py makes of the sources (its output is in ${FOLDER}):\n  ${text}\n"
                      "Write them anew with: python3 deliverables/make_design.py")
endif()
