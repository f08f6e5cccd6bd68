// Y1(x) of a float, in double, as Y0 is computed. Below 1.77 it is
// x R(x^2) + 2/pi (ln x J1(x) - 1/x), with R and J1(x) / x as polynomials in x^2.
#include <vorn/bessel.h>

#include "explog/kernels.h"
#include "special/bessel/single.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {
namespace {

VORN_INLINE double y1_of_positive(float x) {
  const double d = x;
  if (x >= y1f_breaks[5]) return float_asymptotic<Kind::second, 1>(d);
  if (x >= y1f_breaks[0]) return evaluate(d, y1f_pieces[piece_between(x, y1f_breaks)]);
  if (x >= 1.77f) return evaluate(d, y1f_first);
  const double z = d * d;
  const double regular = d * fp::horner_by_halves(z, y1f_series);
  const double j1 = d * fp::horner_by_halves(z, y1f_j1);
  const double log_term = __libm_log_k32(d) * two_over_pi_double;
  return regular + (log_term * j1 - two_over_pi_double / d);
}

}  // namespace

VORN_EXPORT float __libm_y1f_ex(float x) {
  if (!fp::is_finite(x) || !(x > y1_overflow_limit<float>)) [[unlikely]]
    return y1_rare(x);
  return static_cast<float>(y1_of_positive(x));
}

VORN_ALIAS(__bwr_y1f, __libm_y1f_ex);

}  // namespace vorn::special::bessel
