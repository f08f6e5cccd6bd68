// The complex logarithms in binary128: log z = ln |z| + i arg z, its quotients by ln 2 and ln 10,
// and log(1 + z).
//
// log(1 + z) takes ln |1 + z| = log1p(2x + x^2 + y^2) / 2 near the unit circle, from the parts of z
// themselves, since 1 + x would lose the low bits of a small x.
#include "complex/quad/logarithm.h"

namespace vorn::complex::quad {
namespace {

// The underflow flag of log z follows its parts. A square of a part below 2^-8134 has a subnormal
// low part, and the angle of a part below 2^-16382 a subnormal quotient before its division by ln 2
// or ln 10, where the part that they form is normal. For a finite z the real part is an exact zero
// only where |z| = 1 on an axis, and the angle only where y is zero.
VORN_INLINE Complex<Quad> log_settled(const UnderflowOfParts& underflow, Quad x, Quad y,
                                      Complex<Quad> result) {
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  const bool unit =
      fp::is_zero(x) ? equal(fp::abs(y), one) : fp::is_zero(y) && equal(fp::abs(x), one);
  return underflow.settled(result, finite && !unit, finite && !fp::is_zero(y));
}

template <Quad (*real_log)(Quad), Quad log_of_base>
VORN_INLINE Complex<Quad> log_in_base(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (equal(y, zero) && !fp::sign_bit(x) && !fp::is_nan(x)) return Complex<Quad>{real_log(x), y};
  const UnderflowOfParts underflow(x, y);
  // On the negative axis too the real part is the real logarithm, of |x|.
  const Quad real = equal(y, zero) ? real_log(fp::abs(x)) : div(log_of_modulus(x, y), log_of_base);
  return log_settled(underflow, x, y, Complex<Quad>{real, div(__atan2q(y, x), log_of_base)});
}

VORN_INLINE Quad log_of_modulus_of_successor(Quad x, Quad y, Quad successor) {
  const Quad larger = fp::magnitude_bits(successor) >= fp::magnitude_bits(y) ? successor : y;
  if (fp::magnitude_in<half, two>(larger)) {
    const Quad shift = mul(two, x);
    const bool x_larger = fp::magnitude_bits(x) >= fp::magnitude_bits(y);
    const Quad excess = sum_of_squares_and(shift, x_larger ? x : y, x_larger ? y : x);
    if (fp::is_zero(excess)) return half_log_of_one_and_square(y);  // exact
    if (less_equal(excess, three)) return mul(__log1pq(excess), half);
  }
  return log_of_modulus(successor, y);
}

}  // namespace

VORN_EXPORT Complex<Quad> __clogq(Complex<Quad> z) {
  const auto& [x, y] = z;
  const UnderflowOfParts underflow(x, y);
  return log_settled(underflow, x, y, Complex<Quad>{log_of_modulus(x, y), __atan2q(y, x)});
}

VORN_EXPORT Complex<Quad> __clog2q(Complex<Quad> z) { return log_in_base<__log2q, ln2>(z); }
VORN_EXPORT Complex<Quad> __clog10q(Complex<Quad> z) { return log_in_base<__log10q, ln10>(z); }

VORN_EXPORT Complex<Quad> __clog1pq(Complex<Quad> z) {
  const auto& [x, y] = z;
  if (equal(y, zero) && greater_equal(x, minus_one)) return Complex<Quad>{__log1pq(x), y};
  // |1 + z| is 1 only at z = 0, -2 and -1 +- i, and the angle is 0 only on the axis.
  const UnderflowOfParts underflow(x, y);
  const Quad successor = add(x, one);  // exact wherever it cancels
  const Complex<Quad> result = {log_of_modulus_of_successor(x, y, successor),
                                __atan2q(y, successor)};
  const bool finite = fp::is_finite(x) && fp::is_finite(y);
  const bool unit_successor =
      fp::is_zero(y) ? equal(x, -2) : equal(x, minus_one) && equal(fp::abs(y), one);
  return underflow.settled(result, finite && !unit_successor, finite && !fp::is_zero(y));
}

}  // namespace vorn::complex::quad
