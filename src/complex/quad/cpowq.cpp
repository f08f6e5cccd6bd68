// z^w = e^(w log z) in binary128. Every special case comes from the logarithm and the exponential,
// but that of a zero base, which never reaches the logarithm: there z^w is the real power for a
// real w, a pole for Re w < 0 and z itself otherwise, as in the other formats.
// The rounding of w log z moves the result by more the larger that product is.
#include "complex/quad/exponential.h"
#include "complex/quad/logarithm.h"

namespace vorn::complex::quad {
namespace {

// By the bits, so that a NaN raises nothing.
VORN_INLINE bool is_negative(Quad x) {
  return fp::sign_bit(x) && !fp::is_nan(x) && !fp::is_zero(x);
}

VORN_RARE Complex<Quad> power_of_zero(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::is_zero(d)) return Complex<Quad>{__powq(a, c), b};
  if (is_negative(c)) {
    fp::raise_divide_by_zero();
    return Complex<Quad>{infinity, zero};
  }
  return z;
}

}  // namespace

VORN_EXPORT Complex<Quad> __cpowq(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  if (fp::is_zero(a) && fp::is_zero(b)) [[unlikely]]
    return power_of_zero(z, w);
  const Quad log_modulus = log_of_modulus(a, b);
  const Quad angle = __atan2q(b, a);
  return exp(sub(mul(c, log_modulus), mul(d, angle)), add(mul(c, angle), mul(log_modulus, d)));
}

}  // namespace vorn::complex::quad
