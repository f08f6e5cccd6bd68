// J0, J1 and Jn of a long double: the binary128 functions' values, rounded once to 80 bits. Every
// special value and report is theirs.
#include <vorn/bessel.h>

#include "special/bessel/binary128.h"

namespace vorn::special::bessel {

VORN_EXPORT long double j0l(long double x) { return narrowed(__j0q(widened(x))); }
VORN_EXPORT long double j1l(long double x) { return first_order_narrowed(__j1q(widened(x)), x); }

VORN_EXPORT long double jnl(int n, long double x) {
  const vorn_quad j = __jnq(n, widened(x));
  return n == 1 || n == -1 ? first_order_narrowed(j, x) : narrowed(j);
}

}  // namespace vorn::special::bessel
