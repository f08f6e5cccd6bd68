// cosh x in binary128: an even polynomial below 1/4, and the exponentials of hyperbolic.h above.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/hyperbolic.h"

namespace vorn::quad::hyperbolic {
namespace {

constexpr double series_limit = 0.25;

// (cosh x - 1 - x^2/2) / x^4 in x^2
constexpr Series<5, 4, Join::by_pair_sum> long_series = {
    {{0x1.5555555555555556p-5L, -0x1.55555555554fcee6p-70L},
     {0x1.6c16c16c16c16c16p-10L, 0x1.82d82d81b3641b14p-75L},
     {0x1.a01a01a01a01a01ap-16L, 0x1.a0319b4097476e04p-88L},
     {0x1.27e4fb7789f5c72ep-22L, 0x1.dc2afc9e60fe93a4p-87L},
     {0x1.1eed8eff8d897b88p-29L, 0x1.e627acd0ba102852p-99L}},
    {0x1.93974a8c07c350bp-37L, 0x1.ae7f3e73bfa3fb4p-45L, 0x1.68277fcd4272f05p-53L,
     0x1.e59c830c9a98c13p-62L}};

[[gnu::noinline]] Quad cosh_small(Rounding direction, Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) return cosh_tiny(direction, x);
  const Pair square = pair::sqr(split(x));
  if (fp::magnitude_below<short_series_limit>(x))
    return to_quad(cosh_series(short_cosh_series, square), direction);
  return to_quad(cosh_series(long_series, square), direction);
}

VORN_RARE Quad cosh_huge(Rounding direction, Quad x) {
  if (fp::is_nan(x)) return quieted(x);
  if (fp::is_infinite(x)) return infinity;
  return overflow_error(Error::cosh_overflow, overflowed(false, direction), x);
}

Quad coshq(Rounding direction, Quad x) {
  if (fp::magnitude_below<series_limit>(x)) return cosh_small(direction, x);
  if (!in_window<series_limit, overflow_limit>(x)) [[unlikely]]
    return cosh_huge(direction, x);

  return from_exponentials<Function::cosh>(direction, x, Error::cosh_overflow);
}

}  // namespace

VORN_EXPORT Quad __libm___coshq_ex(Quad x) { return in_frame<coshq>(x); }
VORN_ALIAS(__libm___coshq_e7, __libm___coshq_ex);

}  // namespace vorn::quad::hyperbolic
