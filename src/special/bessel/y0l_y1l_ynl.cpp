// Y0, Y1 and Yn of a long double: the binary128 functions' values, rounded once to 80 bits. Every
// special value and report is theirs.
#include <vorn/bessel.h>

#include "fp/fp.h"
#include "special/bessel/binary128.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {
namespace {

// The binary128 functions round to nearest whatever the direction, so their overflow is an
// infinity, and they report it. The two formats share their exponent range, so it is an overflow
// here too, and takes the caller's direction; a value beyond the largest 80-bit number that lies
// within binary128's overflows only in the narrowing, and is reported here as theirs are.
VORN_INLINE long double in_direction(long double y, long double x) {
  const bool positive_finite = fp::is_finite(x) && !fp::is_zero(x) && !fp::sign_bit(x);
  if (fp::is_infinite(y) && positive_finite) [[unlikely]]
    return reported_overflow(fp::overflow<long double>(fp::sign_bit(y)), x);
  return y;
}

}  // namespace

VORN_EXPORT long double y0l(long double x) { return narrowed(__y0q(widened(x))); }
VORN_EXPORT long double y1l(long double x) { return in_direction(narrowed(__y1q(widened(x))), x); }
VORN_EXPORT long double ynl(int n, long double x) {
  return in_direction(narrowed(__ynq(n, widened(x))), x);
}

}  // namespace vorn::special::bessel
