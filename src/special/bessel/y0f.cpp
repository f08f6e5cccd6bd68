// Y0(x) of a float, in double. Below 0.6 it is R(x^2) + 2/pi ln x J0(x), with R and J0 - 1 as
// polynomials in x^2; then polynomials about the zeros of Y0 between those of Y1, and beyond the
// sixth zero of Y1 the asymptotic form.
#include <vorn/bessel.h>

#include "explog/kernels.h"
#include "special/bessel/single.h"
#include "special/bessel/special_values.h"

namespace vorn::special::bessel {
namespace {

VORN_INLINE double y0_of_positive(float x) {
  const double d = x;
  if (x >= y0f_breaks[5]) return float_asymptotic<Kind::second, 0>(d);
  if (x >= y0f_breaks[1]) return evaluate(d, y0f_pieces[piece_between(x, y0f_breaks) - 1]);
  if (x >= y0f_breaks[0]) return evaluate(d, y0f_second);
  if (x >= 0.6f) return evaluate(d, y0f_first);
  const double log_term = two_over_pi_double * __libm_log_k32(d);
  const double z = d * d;
  return (fp::horner(z, y0f_series) + z * fp::horner(z, y0f_j0) * log_term) + log_term;
}

}  // namespace

VORN_EXPORT float __libm_y0f_ex(float x) {
  if (!fp::is_finite(x) || !(x > 0)) [[unlikely]]
    return second_kind_special(x);
  return static_cast<float>(y0_of_positive(x));
}

VORN_ALIAS(__bwr_y0f, __libm_y0f_ex);

}  // namespace vorn::special::bessel
