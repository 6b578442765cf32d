# Small helpers shared by the folders.

# orbi_embed_file(<target> <file> <symbol>): compiles <file> into <target> as the byte block
# `<symbol>` with its size `<symbol>_size` (both extern "C", const).
function(orbi_embed_file target file symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_embed.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE ${out})
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/OrbiDeliverable.cmake)
