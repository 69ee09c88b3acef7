// The IBM PC character set of the window: the console's table, shared with the terminal.
#pragma once

#include "console/cp437.h"

namespace exercitii::web {

using exercitii::cp437_byte;
using exercitii::cp437_glyph;

}  // namespace exercitii::web
