// The classes and the order of binary128 values. Not even a signalling NaN raises a flag.
#include <vorn/quad.h>

#include "quad/exact/order.h"

namespace vorn::quad {

VORN_EXPORT int __fpclassifyq(Quad x) { return static_cast<int>(fp::classify(x)); }
VORN_EXPORT int __isfiniteq(Quad x) { return fp::is_finite(x); }
VORN_EXPORT int __isinfq(Quad x) { return !fp::is_infinite(x) ? 0 : fp::sign_bit(x) ? -1 : 1; }
VORN_EXPORT int __isnanq(Quad x) { return fp::is_nan(x); }
VORN_EXPORT int __isnormalq(Quad x) { return fp::is_normal(x); }
VORN_EXPORT int __signbitq(Quad x) { return fp::sign_bit(x); }

VORN_EXPORT int __isunorderedq(Quad x, Quad y) { return is_unordered(x, y); }
VORN_EXPORT int __isgreaterq(Quad x, Quad y) { return !is_unordered(x, y) && rank(x) > rank(y); }
VORN_EXPORT int __islessq(Quad x, Quad y) { return !is_unordered(x, y) && rank(x) < rank(y); }

VORN_EXPORT int __isgreaterequalq(Quad x, Quad y) {
  return !is_unordered(x, y) && rank(x) >= rank(y);
}

VORN_EXPORT int __islessequalq(Quad x, Quad y) { return !is_unordered(x, y) && rank(x) <= rank(y); }

VORN_EXPORT int __islessgreaterq(Quad x, Quad y) {
  return !is_unordered(x, y) && rank(x) != rank(y);
}

}  // namespace vorn::quad
