// The IBM PC character set (code page 437): the glyph that the window draws for each byte, and
// the byte that a typed or pasted character stands for.
#pragma once

#include <optional>

namespace exercitii::web {

// The glyph of `byte` as a Unicode code point. Byte 0 and byte 32 are blank; bytes 1 to 31 and
// 127 have the pictures of the IBM PC (byte 1 is U+263A, a smiling face).
char32_t cp437_glyph(unsigned char byte);

// The byte whose glyph is `c`, if any; the blank U+0020 gives 32, never 0.
std::optional<unsigned char> cp437_byte(char32_t c);

}  // namespace exercitii::web
