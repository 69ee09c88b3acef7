// The 80-bit extended format computed in software: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is explicit, with the operations of the working format, each
// giving the bits and the fault flags that the x87 arithmetic unit gives (rounding to nearest,
// ties to even, on the full 64-bit significand).
//
// Every encoding is taken as the unit takes it. A canonical one has the integer bit set with a
// nonzero exponent field and clear with a zero one; every result is canonical. Of the others, a
// pseudo-denormal (exponent field zero, integer bit set) stands for its value, and the rest
// (unnormals, pseudo-zeros, pseudo-infinities, pseudo-NaNs) are refused: any operation on one is
// the invalid operation and gives the default NaN, the integer indefinite or "unordered".
// Faults are not thrown here: each operation ors the faults it raises into `flags`, as the
// arithmetic unit sets its sticky status bits, and the caller decides what a fault does.
//
// One operation to a file, the internals apart:
//   format.h           the encoding, the fault flags, the special values, the kind of an encoding
//   internals.h        unpack, pack, the special results, NaN propagation
//   wide.h             the 128-bit integers and the one shift with a sticky bit
//   round.h            rounding to nearest with ties to even, written once
//   add.h              addition and subtraction, one routine
//   multiply.h, divide.h, square_root.h
//   compare.h          equal, less, less_equal
//   from_integer.h, to_integer.h, narrow.h, from_narrow.h, to_narrow.h
//   binary_exponent.h
// The operations that the exercises' loops run are inline and their common path forced inline,
// so that a loop of arithmetic pays for no calls; the rare cases stay out of line.
#pragma once

#include "numbers/ext80/add.h"              // IWYU pragma: export
#include "numbers/ext80/binary_exponent.h"  // IWYU pragma: export
#include "numbers/ext80/compare.h"          // IWYU pragma: export
#include "numbers/ext80/divide.h"           // IWYU pragma: export
#include "numbers/ext80/format.h"           // IWYU pragma: export
#include "numbers/ext80/from_integer.h"     // IWYU pragma: export
#include "numbers/ext80/from_narrow.h"      // IWYU pragma: export
#include "numbers/ext80/multiply.h"         // IWYU pragma: export
#include "numbers/ext80/square_root.h"      // IWYU pragma: export
#include "numbers/ext80/to_integer.h"       // IWYU pragma: export
#include "numbers/ext80/to_narrow.h"        // IWYU pragma: export
