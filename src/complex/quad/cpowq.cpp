// z^w = e^(w log z) in binary128. Every special case comes from the logarithm and the exponential.
// The rounding of w log z moves the result by more the larger that product is.
#include "complex/quad/exponential.h"
#include "complex/quad/logarithm.h"

namespace vorn::complex::quad {

VORN_EXPORT Complex<Quad> __cpowq(Complex<Quad> z, Complex<Quad> w) {
  const auto& [a, b] = z;
  const auto& [c, d] = w;
  const Quad log_modulus = log_of_modulus(a, b);
  const Quad angle = __atan2q(b, a);
  return exp(sub(mul(c, log_modulus), mul(d, angle)), add(mul(c, angle), mul(log_modulus, d)));
}

}  // namespace vorn::complex::quad
