// The IBM PC character set (code page 437): the glyph that a console window draws for each byte,
// the byte that a typed or pasted character stands for, and the glyph's UTF-8 bytes for a
// terminal that draws UTF-8. One table for every front end.
#pragma once

#include <optional>
#include <string_view>

namespace exercitii {

// The glyph of `byte` as a Unicode code point. Byte 0 and byte 32 are blank; bytes 1 to 31 and
// 127 have the pictures of the IBM PC (byte 1 is U+263A, a smiling face).
char32_t cp437_glyph(unsigned char byte);

// The byte whose glyph is `c`, if any; the blank U+0020 gives 32, never 0.
std::optional<unsigned char> cp437_byte(char32_t c);

// The glyph of `byte` encoded in UTF-8: one to three bytes, the byte itself for 32 to 126.
std::string_view cp437_utf8(unsigned char byte);

}  // namespace exercitii
