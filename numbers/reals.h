// The real types of the exercises. `Single` is an IEEE binary32 value that is only storage: it
// has no arithmetic of its own. Every computation is done in `Ext`, the 80-bit extended format,
// whose operations detect the real faults themselves. The only way back from `Ext` to `Single`
// is `store`, the rounding store that checks for overflow.
//
// `Ext` has two implementations with the same operations, the same bits and the same faults:
// the x87 arithmetic unit's own 80-bit type (extended_x87.h), where the compiler has it, and
// the format computed in software (extended_soft.h) everywhere else, or wherever the build sets
// EXERCITII_SOFT_EXTENDED. Nothing outside the number core can tell which one it runs on.
#pragma once

#include "numbers/single.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define EXERCITII_HAS_X87_EXTENDED 1
#endif

#if defined(EXERCITII_SOFT_EXTENDED) || !defined(EXERCITII_HAS_X87_EXTENDED)
#define EXERCITII_USES_SOFT_EXTENDED 1
#include "numbers/extended_soft.h"
#else
#include "numbers/extended_x87.h"
#endif

namespace exercitii {

#ifdef EXERCITII_USES_SOFT_EXTENDED
namespace extended = software;
#else
namespace extended = x87;
#endif

// The chosen implementation's type and operations, found as the number core's own, also for
// expressions over single reals such as `i * i` or `i + 1`.
using extended::Ext;
using extended::operator+;
using extended::operator-;
using extended::operator*;
using extended::operator/;
using extended::operator==;
using extended::operator!=;
using extended::operator<;
using extended::operator<=;
using extended::operator>;
using extended::operator>=;
using extended::abs;
using extended::binary_exponent;
using extended::finite_product;
using extended::finite_sum;
using extended::round_to_double;
using extended::sqrt;
using extended::store;
using extended::to_int16;
using extended::to_int32;

}  // namespace exercitii
