# Script mode: writes OUT, a C++ file holding the bytes of IN as SYMBOL and SYMBOL_size.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "#include <cstddef>\n#include <cstdint>\n"
  "extern \"C\" const std::uint8_t ${SYMBOL}[] = {\n${bytes}0x00};\n"
  "extern \"C\" const std::size_t ${SYMBOL}_size = ${size};\n")
