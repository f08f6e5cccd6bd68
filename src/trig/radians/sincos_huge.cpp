// The sine, the cosine or both of an argument of any size, from sin r = r + r * S(r^2) and
// cos r = 1 + C(r^2). The double entry computes in extended precision, the float entry in double.
#include <vorn/trig.h>

#include "trig/radians/float_angle.h"
#include "trig/radians/huge.h"

namespace vorn::trig {
namespace {

// What the two low bits of the mode ask for, and where it goes.
class Request {
 public:
  explicit Request(int mode) : mode_(mode & 3) {}

  bool is_empty() const { return mode_ == 0; }
  bool is_both() const { return mode_ == 3; }

  // Computes only what is asked for.
  template <class T>
  VORN_INLINE void answer(T out[2], auto sine, auto cosine) const {
    if (mode_ & 1) out[0] = static_cast<T>(cosine());
    if (mode_ & 2) out[1] = static_cast<T>(sine());
  }

 private:
  int mode_;
};

// z * (c[0] + c[1] * z + ...). For a single result, the even and the odd terms make two chains that
// run side by side, as the two polynomials otherwise do.
template <class T, std::size_t size>
VORN_INLINE T series(T z, const T (&c)[size], Request request) {
  if (request.is_both()) return z * fp::horner(z, c);
  const T z2 = z * z;
  return fp::horner_strided<1, 2>(z2, c) * z2 + fp::horner_strided<0, 2>(z2, c) * z;
}

// sin(quadrant * pi/2 + r), negated on request.
long double sine_in(int quadrant, long double r, bool negate, Request request) {
  static constexpr long double sin_fit[] = {-0x1.5555555555555556p-3L,  0x1.111111111111110ep-7L,
                                            -0x1.a01a01a01a018a4ep-13L, 0x1.71de3a556c2c8becp-19L,
                                            -0x1.ae64567e732f04b6p-26L, 0x1.61245fb517697e66p-33L,
                                            -0x1.ae7c53dfda34894cp-41L, 0x1.9242c54260ff0c2p-49L};
  static constexpr long double cos_fit[] = {-0x1p-1L,
                                            0x1.555555555555554ap-5L,
                                            -0x1.6c16c16c16c1385ep-10L,
                                            0x1.a01a01a01959e048p-16L,
                                            -0x1.27e4fb767eca07fcp-22L,
                                            0x1.1eed8d315bddb09ap-29L,
                                            -0x1.9393d46dfcf3b574p-37L,
                                            0x1.ab0a0f9c1740758cp-45L};
  const double sign = fp::negate_if(negate != ((quadrant & 2) != 0), 1.0);
  if (quadrant & 1) return sign + series(r * r, cos_fit, request) * sign;
  const auto leading = static_cast<double>(r * sign);  // costs up to 0.96 ulp of the result
  return leading + series(r * r, sin_fit, request) * leading;
}

double sine_in(int quadrant, double r, bool negate, Request request) {
  static constexpr double sin_fit[] = {-0x1.5555555555555p-3,  0x1.1111111110bb3p-7,
                                       -0x1.a01a019e83e31p-13, 0x1.71de3796c9c4bp-19,
                                       -0x1.ae600b3db9a79p-26, 0x1.5e0b2d1ae7p-33};
  static constexpr double cos_fit[] = {-0x1p-1,
                                       0x1.5555555555437p-5,
                                       -0x1.6c16c16b6175fp-10,
                                       0x1.a019ff53f4001p-16,
                                       -0x1.27e25f7de00ap-22,
                                       0x1.1c81d7a824413p-29};
  const double value =
      quadrant & 1 ? 1 + series(r * r, cos_fit, request) : r + series(r * r, sin_fit, request) * r;
  return fp::negate_if(negate != ((quadrant & 2) != 0), value);
}

template <class T, class Wide>
VORN_INLINE void answer_from(Reduced<Wide> angle, T x, Request request, T out[2]) {
  request.answer(
      out, [&] { return sine_in(angle.count, angle.remainder, fp::sign_bit(x), request); },
      [&] { return sine_in(angle.count + 1, angle.remainder, false, request); });
}

// The sums would lose the sign of a zero.
template <class T>
VORN_INLINE void answer_for_zero(T x, Request request, T out[2]) {
  request.answer(out, [x] { return x; }, [] { return 1; });
}

// Floats below 2^23 * pi are measured from the nearest multiple of pi/256 instead.
VORN_INLINE void answer_from_table(float x, Request request, float out[2]) {
  constexpr double nodes_per_radian = 0x1.45f306dc9c883p6;
  constexpr double step_hi = 0x1.921fbp-7;  // of 21 bits: its product with k is exact
  constexpr double step_lo = 0x1.5110b4611a626p-29;
  const double a = fp::abs(x);
  const auto [k, node] = fp::round_to_nearest(a * nodes_per_radian);
  const double r = (a + k * -step_hi) + k * -step_lo;
  const SineCosine<double> at = at_node<256>(node);

  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double odd = (0x1.110f70f8814e6p-7 * r4 + -0x1.5555555485497p-3 * r2) * r;  // sin r - r
  const double even = 0x1.55527d2b12aeep-5 * r4 + -0x1.fffffffd27d76p-2 * r2;       // cos r - 1
  const double sine = (even * at.sine + at.cosine * odd) + (at.cosine * r + at.sine);
  const double cosine = (even * at.cosine - odd * at.sine) + (at.cosine - at.sine * r);
  request.answer(out, [&] { return fp::negate_if(fp::sign_bit(x), sine); }, [&] { return cosine; });
}

}  // namespace

VORN_EXPORT void __libm_sincos_huge(double out[2], int mode, double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_sincos_huge, out, mode, x);
  const Request request(mode);
  if (request.is_empty()) return;
  if (fp::is_zero(x)) return answer_for_zero(x, request, out);
  answer_from(reduce_double<0x1p21>(x), x, request, out);
}

VORN_EXPORT void __libm_sincosf_huge(float out[2], int mode, float x) {
  const Request request(mode);
  if (request.is_empty()) return;
  if (fp::is_zero(x)) return answer_for_zero(x, request, out);
  if (fp::magnitude_below<0x1.921fb6p24f>(x)) return answer_from_table(x, request, out);
  answer_from(reduce_float(x), x, request, out);
}

}  // namespace vorn::trig
