// Y0, Y1 and Yn of a long double: the binary128 functions' values, rounded once to 80 bits. Every
// special value and report is theirs.
#include <vorn/bessel.h>

#include "special/bessel/binary128.h"

namespace vorn::bessel {

VORN_EXPORT long double y0l(long double x) { return narrowed(__y0q(widened(x))); }
VORN_EXPORT long double y1l(long double x) { return narrowed(__y1q(widened(x))); }
VORN_EXPORT long double ynl(int n, long double x) { return narrowed(__ynq(n, widened(x))); }

}  // namespace vorn::bessel
