// e^(x + iy) = e^x cos y + i e^x sin y in double.
//
// e^x = 2^k * 2^(j/64) * e^r with |r| <= ln2/128, and sin y = sin(t + u) with t = m pi/32 and
// |u| <= pi/64, from the tables of the real exponential and sine. Both parts share e^x, each lane
// sums the sine or the cosine as a head and a tail, and a part is the product of the two pairs,
// rounded once and scaled exactly. Only a part near the ends of the range goes through the scaling
// kernel, and arguments outside the tables' range go to the general routine.
#include "complex/exp/general.h"
#include "complex/exp/lanes.h"
#include "explog/kernels.h"

namespace vorn::complex {
namespace {

// The table path serves |x| and |y| below their limits. Below 2^-250, x counts as 0; below the
// other limit, y stands for its own sine, and from 2^-969 down it goes to the general routine.
inline constexpr double x_limit = 0x1.74910p9;  // 745.1328125
inline constexpr double x_negligible = 0x1p-250;
inline constexpr double y_limit = 90112;
inline constexpr double y_negligible = 0x1.fffffp-253;

using Scaled = fp::Scaled<fp::Pair<double>>;

// e^x, its head with 26 bits.
VORN_INLINE Scaled exponential(double x) {
  const auto [steps, n] = fp::round_to_nearest(x * explog::ln2_by_64.per_unit);
  const double r = (x - steps * explog::ln2_by_64.hi) - steps * explog::ln2_by_64.lo;
  const auto& [fraction, excess] = explog::exp_steps[n & 63];
  const double root = fp::from_bits(fp::bits(1.0) | fraction);
  const double p = explog::exp_polynomial_of_degree_5(r, excess);
  const double sum = root + root * p;
  const double hi = fp::clear_low_bits<27>(sum);
  return {{hi, (root - hi) + root * p}, n >> 6};
}

// A lane's value, with its exponent taken out.
VORN_INLINE Scaled normalised(Lane lane) {
  const double value = lane.head + lane.tail;
  const double hi = fp::clear_low_bits<27>(value);
  const int exponent = fp::exponent(value);
  const double to_unit = fp::pow2(-exponent);
  return {{hi * to_unit, ((lane.head - hi) + lane.tail) * to_unit}, exponent};
}

// Whether 2^(k + exponent) is a normal number, by which the product of the pairs, below 4, can be
// scaled after its rounding. At the top that may overflow, as it should.
VORN_INLINE bool fits(const Scaled& e, const Scaled& v) {
  const int exponent = e.exponent + v.exponent;
  return exponent >= fp::Format<double>::min_exponent &&
         exponent <= fp::Format<double>::max_exponent;
}

VORN_INLINE double product(const Scaled& e, const Scaled& v) {
  const auto [head, tail] = fp::short_product(e.value, v.value);
  return (tail + head) * fp::pow2(e.exponent + v.exponent);
}

VORN_INLINE double scaled(const Scaled& e, const Scaled& v) {
  return scaled_product(e.exponent + v.exponent, v.value, e.value);
}

VORN_INLINE Complex<double> combine(const Scaled& e, Lane cosine, Lane sine) {
  const Scaled c = normalised(cosine);
  const Scaled s = normalised(sine);
  if (fits(e, c) && fits(e, s)) [[likely]]
    return Complex<double>{product(e, c), product(e, s)};
  const double re = scaled(e, c);
  return Complex<double>{re, scaled(e, s)};
}

VORN_RARE Complex<double> internal_cexp(double x, double y) { return general_exp<Base::e>(x, y); }

// A y below tiny_limit goes to the general routine.
template <double tiny_limit>
VORN_INLINE Complex<double> cexp(Complex<double> z) {
  const auto& [x, y] = z;
  const bool x_in = fp::magnitude_below<x_limit>(x);
  const bool x_tiny = fp::magnitude_below<x_negligible>(x);
  const bool y_in = fp::magnitude_below<y_limit>(y);
  const bool y_tiny = fp::magnitude_below<y_negligible>(y);
  if (!x_in || !y_in) [[unlikely]]
    return internal_cexp(x, y);

  if (y_tiny) [[unlikely]] {
    if (fp::magnitude_below<tiny_limit>(y)) return internal_cexp(x, y);
    const Scaled e = exponential(x_tiny ? 0.0 : x);
    return combine(e, {1, 0}, {y, 0});
  }
  const Scaled e = exponential(x_tiny ? 0.0 : x);
  const Reduced angle = reduce(y);
  return combine(e, lane<4>(pi32::node(angle.m + pi32::nodes_per_quadrant), angle),
                 lane<4>(pi32::node(angle.m), angle));
}

}  // namespace

// In the caller's rounding direction, but for the rows of the tables, which are the nearest ones.
VORN_EXPORT Complex<double> __libm_cexp_ex(Complex<double> z) { return cexp<0x1p-969>(z); }

VORN_EXPORT VORN_SSE3 Complex<double> __libm_cexp_e9(Complex<double> z) {
  if (!rounds_to_nearest(__real__ z, __imag__ z)) [[unlikely]]
    return in_nearest_but_overflow<__libm_cexp_e9>(z);
  return cexp<0x1p-968>(z);
}

}  // namespace vorn::complex
