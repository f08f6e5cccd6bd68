// J0(x), in 80-bit arithmetic.
//
// Up to the twelfth zero of J1, x falls between two zeros of J1, and the one zero of J0 between
// them is the centre of a polynomial of degree 19 or 20; its constant term, J0 at the 80-bit zero,
// takes up the zero's rounding error. Beyond it comes the asymptotic form, and where that cancels
// the binary128 function.
#include <vorn/bessel.h>

#include "special/bessel/extended.h"

namespace vorn::special::bessel {

namespace {

VORN_INLINE long double j0_kernel(long double x) {
  if (x > j0_breaks[11]) return asymptotic<Kind::first, 0>(x, __j0q);
  if (x < j0_breaks[0]) return even_odd(x - j0_centres[0], j0_first);
  const std::size_t k = piece_of(x, j0_breaks, 1);
  return even_odd(x - j0_centres[k], j0_pieces[k - 1]);
}

}  // namespace

VORN_EXPORT long double __j0l(long double x) { return j0_kernel(x); }

VORN_EXPORT double __libm_j0_ex(double x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? fp::times_one(x) : 0.0;
  // J0(x) = 1 - x^2/4 + ..., which is 1 but for the rounding. The 80-bit sum would round twice,
  // and a directed rounding could take it across 1.
  if (fp::magnitude_below<0x1p-27>(x))
    return fp::magnitude_below<0x1p-57>(x) ? 1 - fp::abs(x) : 1 - 0.25 * (x * x);
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_j0_ex, x);
  return static_cast<double>(j0_kernel(fp::abs(x)));
}

VORN_ALIAS(__bwr_j0, __libm_j0_ex);

}  // namespace vorn::special::bessel
