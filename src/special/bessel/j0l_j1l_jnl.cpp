// J0, J1 and Jn of a long double: the binary128 functions' values, rounded once to 80 bits. Every
// special value and report is theirs.
#include <vorn/bessel.h>

#include "special/bessel/binary128.h"

namespace vorn::bessel {

VORN_EXPORT long double j0l(long double x) { return narrowed(__j0q(widened(x))); }
VORN_EXPORT long double j1l(long double x) { return narrowed(__j1q(widened(x))); }
VORN_EXPORT long double jnl(int n, long double x) { return narrowed(__jnq(n, widened(x))); }

}  // namespace vorn::bessel
