// x^y = 2^(y * log2 x), computed in double and rounded once to float. The product with y is
// k + j/32 + z, and the result 2^k * 2^(j/32) * 2^z.
#include <vorn/power.h>

#include "explog/exp/expf_tables.h"
#include "explog/log/reduction.h"
#include "explog/power/powf_tables.h"
#include "explog/power/reduction.h"
#include "explog/power/special_cases.h"

namespace vorn::explog {
namespace {

// The complete algorithm. With x = 2^e * m and c the multiple of 1/64 nearest to m,
//
//   log2 x = e + log2 c + log2(1 + t * ln 2),  where t = (m - c) / (c * ln 2).

// log2 x as the sum of a series' terms, by their degree in t.
struct Logarithm {
  double linear;
  double cubic;
  double quintic;
};

VORN_INLINE Logarithm log2_of(float x, int e) {
  constexpr double q2 = -0x1.62e42fefa39efp-2;
  constexpr double q3 = 0x1.47fd3ffac83b4p-3;
  constexpr double q4 = -0x1.55046a143789p-4;
  constexpr double q5 = 0x1.7a3341fac5e29p-5;
  const unsigned row = nearest_step<64>(x);
  const auto& [slope, value] = powf_tangents[row];
  const double centre = fp::from_bits(fp::bits(1.0) + (uint64_t{row} << 46));
  const double t = (significand(x) - centre) * slope;
  const double t2 = t * t;
  return {(value + t) + e, (q3 * t + q2) * t2, (q5 * t + q4) * (t2 * t2)};
}

// 2^(hi + lo) in double, negated if `negative`, for |hi| < 1000 and a small lo.
VORN_INLINE double exp2_of_wide(double hi, double lo, bool negative) {
  const auto [steps, rounded, rest] = in_steps<32>(hi);
  const double z = rest + lo;
  const double root = exp2_of_32nds[steps & 31];
  const double scale = fp::negate_if(negative, fp::pow2(steps >> 5));

  const auto& c = exp2_taylor_cut;
  const double slope = (c[0] + c[1] * z) + (z * z) * (c[2] + c[3] * z);
  return root * scale + slope * (z * root * scale);
}

VORN_INLINE float exp2_of(double hi, double lo, bool negative) {
  return static_cast<float>(exp2_of_wide(hi, lo, negative));
}

VORN_RARE float powf_rare_values(float x, float y) {
  if (!is_one(x) && (fp::is_signalling(x) || fp::is_signalling(y))) fp::raise_invalid();
  return pow_rare_values(x, y);
}

VORN_RARE float saturate(float x, float y, bool negative) {
  if (power_grows(x, y)) return report(Error::pow_overflow, fp::overflow<float>(negative), x, y);
  return report(Error::pow_underflow, fp::underflow<float>(negative), x, y);
}

// |y * log2 x| is below 2^(size + 2), and only for an x beside 1 can it be far below.
[[gnu::noinline]] float powf_rare_range(float x, float y, bool negative, int size, double linear,
                                        double cubic, double quintic) {
  if (!fp::is_finite(y)) return powf_rare_values(x, y);
  if (size < 0 || is_one(x)) return 1;
  if (size >= 8 && !(fp::magnitude_in<0.5, 2.0>(x) && fp::magnitude_below<256.0>(y * linear)))
    return saturate(x, y, negative);
  // The narrowing overflows in every direction from 2^128 on, and to the nearest or upward before.
  const double wide = exp2_of_wide((linear + cubic) * y, y * quintic, negative);
  const auto result = static_cast<float>(wide);
  return checked_power(result, x, y, !fp::magnitude_below<0x1p128>(wide));
}

// |x|^y, negated if `negative`.
VORN_INLINE float powf_of_magnitude(float x, float y, Lifted<float> base, bool negative) {
  const int e = nearest_exponent<64>(base.magnitude) - base.lift;
  const auto [linear, cubic, quintic] = log2_of(base.magnitude, e);
  const int size = std::bit_width(static_cast<unsigned>(e < 0 ? -e : e) | 1) - 1 + fp::exponent(y);
  if (size < -30 || size > 4) [[unlikely]]
    return powf_rare_range(x, y, negative, size, linear, cubic, quintic);
  return exp2_of(linear * y, y * (quintic + cubic), negative);
}

[[gnu::noinline]] float powf_rare(float x, float y) {
  if (is_special_power(x, y)) return powf_rare_values(x, y);
  const Parity parity = fp::sign_bit(x) ? parity_of(y) : Parity::even;
  if (parity == Parity::fraction)
    return report(Error::pow_negative_to_fraction, marked_invalid<float>(), x, y);
  return powf_of_magnitude(x, y, lifted_by<64>(x), parity == Parity::odd);
}

// The fast algorithm, for a positive normal x and a normal result. With r close to 1/m,
//
//   log2 x = e - log2 r + log2(1 + t),  where t = m * r - 1 is exact.

VORN_INLINE double fused_log2_of(float x) {
  constexpr double d1 = 0x1.71547652aaf92p0;
  constexpr double d2 = -0x1.715476526017ep-1;
  constexpr double d3 = 0x1.ec71ff3a912b3p-2;
  constexpr double d4 = -0x1.71563027e14e2p-2;
  const auto [r, row] = grid_point<7>(x);
  const double t = fp::fma(r, double{significand(x)}, -1.0);
  const double slope = fp::fma(fp::fma(d4, t, d3), t * t, fp::fma(d2, t, d1));
  return fp::fma(t, slope, fp::biased_exponent(x) + powf_log2_grid[row]);
}

VORN_INLINE float fused_exp2_of(int steps, double z) {
  constexpr double g[] = {0x1.62e42fef4c3cep-1, 0x1.ebfd1b232e085p-3, 0x1.c6b1939683018p-5};
  const double scale = fp::add_to_exponent(exp2_of_32nds[steps & 31], steps >> 5);
  return static_cast<float>(fp::fma(scale * z, fp::horner<MulAdd::fused>(z, g), scale));
}

}  // namespace

VORN_EXPORT float __libm_powf_ex(float x, float y) {
  if (!is_positive_normal(x)) [[unlikely]]
    return powf_rare(x, y);
  return powf_of_magnitude(x, y, {x, 0}, false);
}
VORN_ALIAS(__libm_powf_e7, __libm_powf_ex);
VORN_ALIAS(__bwr_powf, __libm_powf_ex);

VORN_EXPORT VORN_AVX float __libm_powf_l9(float x, float y) {
  if (!is_positive_normal(x) || !fp::is_finite(y)) [[unlikely]]
    return __libm_powf_e7(x, y);
  const auto [steps, rounded, z] = in_steps<32>(y * fused_log2_of(x));
  if (!fp::magnitude_below<126.0>(rounded)) [[unlikely]]
    return __libm_powf_e7(x, y);
  return fused_exp2_of(steps, z);
}

}  // namespace vorn::explog
