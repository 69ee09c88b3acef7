#include "menu/choices.h"

#include <string_view>

namespace exercitii {

namespace {

// The credit line that opens the credits screen.
constexpr std::string_view kCreditText = "Exercitii de aritmetica, algebra si geometrie";

}  // namespace

// The credit text, then 25 lines numbered 0 to 24, each a row of bytes of value 1 behind its
// number; the first line follows the credit text on its row.
void credits(Console& con) {
  con.write(kCreditText);
  con.write("  ");
  con.write("\x01\x01\x01\x01\x01\x01\x01");
  for (Int16 i = 0; i <= Int16(24); i = i + 1) {
    con.write(i);
    con.write(
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01");
    con.line_break();
  }
}

}  // namespace exercitii
