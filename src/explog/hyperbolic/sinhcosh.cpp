// sinh x and cosh x from one reduction, by the algorithms of by128ths.h and taylor.h.
//
// Both results leave their polynomials at the same |x|, so some of these are fitted anew.
#include <vorn/hyperbolic.h>

#include "explog/hyperbolic/by128ths.h"
#include "explog/hyperbolic/taylor.h"

namespace vorn::explog::hyperbolic {

namespace by128ths {
namespace {

constexpr double series_end = 0x1p-6;

// Both polynomials run in x^2, and the leading x or 1 is added last. At |x| = 2^-6 the first term
// left out of cosh, x^10/10!, is about 2^-82, far below the last bit of 1.
VORN_INLINE SinhAndCosh<double> both_by_series(double x) {
  constexpr double odd[] = {0x1.5555555555555p-3, 0x1.1111111111111p-7, 0x1.a01a01a00931bp-13,
                            0x1.71dea5ee91f03p-19};
  constexpr double even[] = {0.5, 0x1.5555555555555p-5, 0x1.6c16c16bffa38p-10,
                             0x1.a01a9592b184cp-16};
  const double x2 = x * x;
  return {fp::horner(x2, odd) * x2 * x + x, fp::horner(x2, even) * x2 + 1};
}

VORN_INLINE SinhAndCosh<double> both(double x) {
  if (fp::magnitude_in<series_end, falling_negligible>(x)) [[likely]] {
    const auto e = halves(exponentials<Head::rounded>(fp::abs(x)));
    // The halves are those of |x|, so only sinh takes the sign.
    return {rounded(times(difference(e), sign_of(x))), rounded(sum(e))};
  }
  // The sum is 1 when rounding to nearest, but it raises inexact for a nonzero x and follows an
  // upward rounding. Without fp::abs, a negative x could pull cosh below 1.
  if (fp::magnitude_below<tiny>(x)) return {sinh_of_tiny(x), 1 + fp::abs(x)};
  if (fp::magnitude_below<series_end>(x)) return both_by_series(x);
  if (!fp::magnitude_below<overflow_limit>(x)) return both_rare_range(x);
  const double half = half_exp(fp::abs(x));
  return {fp::copy_sign(half, x), half};
}

}  // namespace
}  // namespace by128ths

namespace taylor {
namespace {

// cosh shares the range of the sinh series, up to 0.359375, and needs the x^12 term there: it is
// about 9.7e-15, some 44 units in the last place of the result.
VORN_INLINE double cosh_by_long_series(double x) {
  constexpr double c12 = 0x1.1f0bf6d6c1f38p-29;
  const double x2 = x * x;
  const double x4 = x2 * x2;
  return ((cosh_higher_terms(x2) + c12 * (x4 * x4 * x4)) + 0.5 * x2) + 1;
}

// node * e^r, normalised.
VORN_INLINE fp::Pair<double> advanced(fp::Pair<double> node, Growth growth) {
  // The product of node.lo and e^r - 1 is left out, as both factors are small.
  return fp::fast_two_sum(node.hi, node.lo + growth.of(node.hi));
}

VORN_INLINE SinhAndCosh<double> both(double x) {
  if (fp::magnitude_in<sinh_series_end, falling_negligible>(x)) [[likely]] {
    const auto [steps, offset] = position_of<128>(fp::abs(x));
    // A negative x negates both halves, so the difference is signed already and fp::abs restores
    // cosh. For x = -1 they are about -1.359 and -0.184: the difference is -1.175, the sum -1.543.
    const auto node = halves_at(steps, fp::sign_bit(x));
    // The same offset moves the two halves in opposite directions. Each becomes a full pair
    // because both the sum and the difference use it.
    const ExponentialPairs<double> e = {advanced(node.rising, growth<1>(offset)),
                                        advanced(node.falling, growth<-1>(offset))};
    return {rounded(difference(e)), fp::abs(rounded(sum(e)))};
  }
  // Below 2^-32, x^2/2 is under 2^-65, so cosh is 1 to working precision.
  if (fp::magnitude_below<sinh_tiny>(x)) return {sinh_of_tiny(x), 1};
  if (fp::magnitude_below<sinh_series_end>(x)) return {sinh_by_series(x), cosh_by_long_series(x)};
  if (!fp::magnitude_below<overflow_certain>(x)) return both_rare_range(x);
  return both_from_large<half_exp>(fp::abs(x), x);
}

}  // namespace
}  // namespace taylor

VORN_EXPORT void __libm_sinhcosh_ex(double x, double* sinh_out, double* cosh_out) {
  by128ths::both(x).store(sinh_out, cosh_out);
}
VORN_ALIAS(__bwr_sinhcosh, __libm_sinhcosh_ex);

VORN_EXPORT void __libm_sinhcosh_e7(double x, double* sinh_out, double* cosh_out) {
  taylor::both(x).store(sinh_out, cosh_out);
}

}  // namespace vorn::explog::hyperbolic
