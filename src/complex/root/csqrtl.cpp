// sqrt(x + iy) = t + i sign(y) q for x >= 0, and q + i sign(y) t for x < 0, where
// t = sqrt((|x| + |z|) / 2) and q = |y| / (2t); in long double.
//
// |z|^2 comes from the sum-of-squares kernel as a pair and a power of two, so that nothing
// overflows or underflows, and each square root and the quotient is the x87's own followed by one
// correction in pair arithmetic. Each part is rounded once, with its power of two.
#include "complex/parts.h"
#include "complex/scaled.h"
#include "complex/scaling.h"
#include "explog/kernels.h"

namespace vorn::complex {
namespace {

using Pair = libm_k80_pair;

// |t| = value * 2^exponent, with the value in [1, 2).
using Unit = fp::Scaled<long double>;

// A normal t's significand is taken from its stored fields, so that t is not loaded and stored
// again to be read.
VORN_INLINE Unit unit_of(const long double& t) {
  if (fp::biased_exponent(t) == 0) [[unlikely]] {
    const long double normal = fp::abs(t * 0x1p256L);
    return {fp::with_exponent(normal, 0), fp::exponent(normal) - 256};
  }
  constexpr uint64_t integer_bit = uint64_t{1} << 63;
  return {fp::from_fields(fp::Format<long double>::bias, fp::fields(t).significand | integer_bit),
          fp::exponent(t)};
}

// Below this many binades under |z|, |x| cannot affect |x| + |z|.
constexpr int negligible_gap = 81;

// x and y finite and non-zero.
VORN_INLINE Complex<long double> root_of_ordinary(const long double& x, const long double& y) {
  const Unit abs_x = unit_of(x);
  const Unit abs_y = unit_of(y);

  Pair norm;
  const int k = fp::convert_rounding(__libm_hypot2l_k80(&norm, x, y)) / 2;  // an even integer
  const Pair modulus = pair_sqrt(norm);                                     // |z| * 2^-k

  // |x| + |z|, times 2^-k
  Pair sum = modulus;
  if (abs_x.exponent > fp::exponent(modulus.hi) + k - negligible_gap) {
    const long double scaled_x = fp::with_exponent(abs_x.value, abs_x.exponent - k);
    const auto [hi, error] = fp::two_sum(modulus.hi, scaled_x);
    sum = {hi, modulus.lo + error};
  }

  // (|x| + |z|) / 2 = sum * 2^n, with n even.
  int n = k - 1;
  if (n % 2 != 0) {
    sum = {sum.hi * 2, sum.lo * 2};
    n -= 1;
  }
  const Pair root = pair_sqrt(sum);
  const long double t = scaled_sum(root.hi, root.lo, n / 2);

  const Pair quotient = pair_quotient({abs_y.value, 0}, root);
  const long double q = scaled_sum(quotient.hi * 0.5L, 0.5L * quotient.lo, abs_y.exponent - n / 2);

  if (fp::sign_bit(x)) return Complex<long double>{q, t * sign_of(y)};
  return Complex<long double>{t, q * sign_of(y)};
}

// y is zero and x finite; or x is infinite and y finite; or both are zero.
VORN_INLINE Complex<long double> root_on_axis(long double x, long double y) {
  const long double root = fp::sqrt(x * sign_of(x));
  if (fp::sign_bit(x)) return Complex<long double>{0, root * sign_of(y)};
  return Complex<long double>{root, 0.0L * sign_of(y)};
}

// x and y have no common finite non-zero case: some part is zero, infinite or a NaN.
VORN_RARE Complex<long double> root_rare(long double x, long double y) {
  if (fp::is_infinite(y)) {
    const long double square = y * y;
    return Complex<long double>{square, square * sign_of(y)};
  }
  if (fp::is_nan(y)) {
    if (fp::is_infinite(x))
      return fp::sign_bit(x) ? Complex<long double>{y * y, x * x}
                             : Complex<long double>{x * x, y * y};
    const long double product = x * y;
    return Complex<long double>{x * product, y * product};
  }
  if (fp::is_nan(x)) return Complex<long double>{x * x, x * x};
  if (fp::is_zero(x) && !fp::is_zero(y)) {
    // sqrt(|y| / 2) in both parts; a y near the bottom of the range is scaled up first.
    const long double root = fp::biased_exponent(y) >= 2
                                 ? fp::sqrt(y * (0.5L * sign_of(y)))
                                 : fp::sqrt(y * 0x1p16383L * sign_of(y)) * 0x1p-8192L;
    return Complex<long double>{root, root * sign_of(y)};
  }
  return root_on_axis(x, y);
}

VORN_INLINE Complex<long double> square_root(Complex<long double> z) {
  const auto& [re, im] = z;
  if (is_plain_ordinary(re, im)) [[likely]]
    return root_of_ordinary(re, im);
  const long double x = screened_part(re);
  const long double y = screened_part(im);
  if (is_finite_nonzero(x) && fp::is_zero(y)) return root_on_axis(x, y);
  return root_rare(x, y);
}

}  // namespace

VORN_EXPORT Complex<long double> csqrtl(Complex<long double> z) {
  return in_extended<square_root>(z);
}

}  // namespace vorn::complex
