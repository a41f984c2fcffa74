# Writes a C++ source holding the bytes of INPUT as one string literal of \xNN escapes
# (fast to compile, unlike a list of numbers), as ui::embedded::SYMBOL / SYMBOL_size.
# Run with: cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P embed.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}; do not edit.\n"
  "#include <cstddef>\n"
  "namespace ui::embedded {\n"
  "extern const char ${SYMBOL}[];\n"
  "extern const std::size_t ${SYMBOL}_size;\n"
  "const char ${SYMBOL}[] = \"${escaped}\";\n"
  "const std::size_t ${SYMBOL}_size = sizeof(${SYMBOL}) - 1;\n"
  "}  // namespace ui::embedded\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
