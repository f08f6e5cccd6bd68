// tanh x = sign(x) * (e^2y - 1) / (e^2y + 1), where y = |x|.
//
// Two algorithms form that quotient, with odd polynomials near 0 where it would cancel. The third
// has a polynomial for each quarter binade and no division. They compute in double and round once,
// but for the shortest series.
#include <vorn/hyperbolic.h>

#include "explog/exp/steps.h"
#include "explog/hyperbolic/by32ndsf.h"
#include "explog/hyperbolic/tanhf_tables.h"

namespace vorn::explog::hyperbolic {
namespace {

// Without a table.

// |x| < 1/4
constexpr double short_series[] = {-0x1.555555553e1cfp-2, 0x1.111110f94d287p-3,
                                   -0x1.ba1b8983e34eap-5, 0x1.664889dbd8fadp-6,
                                   -0x1.21629a5e0a14ap-7, 0x1.ab4a57be81b29p-9};

// |x| < 1
constexpr double long_series[] = {
    -0x1.55555547e4ef2p-2,  0x1.11110d4e5c3b2p-3, -0x1.ba1abdc3e3757p-5,  0x1.6640f616f3508p-6,
    -0x1.21e4bd81e0536p-7,  0x1.d04114b00cfe8p-9, -0x1.630316388aa74p-10, 0x1.d92d74a9bd1cep-12,
    -0x1.cd749112b299fp-14, 0x1.d02fa8d21df9dp-17};

template <std::size_t size>
VORN_INLINE float odd_polynomial(double x, const double (&c)[size]) {
  return static_cast<float>(series(x * x, c) * x + x);
}

// e^2y = 2^m * 2^t
VORN_INLINE double exp_of_twice(double y) {
  const double position = y * 0x1.71547652b82fep1;
  const auto [n, m] = fp::unshift(static_cast<float>(position + fp::shifter<float>));
  const double t = position - n;

  constexpr double c1 = 0x1.62e42fe8bdf78p-1;
  constexpr double c2 = 0x1.ebfbdfe8df8b5p-3;
  constexpr double c3 = 0x1.c6b09b399a1dap-5;
  constexpr double c4 = 0x1.3b2ac17eb7c1bp-7;
  constexpr double c5 = 0x1.5d7f62d719ac7p-10;
  constexpr double c6 = 0x1.4300f5a9238aep-13;
  constexpr double c7 = 0x1.0355a97a846d7p-16;
  constexpr double c8 = 0x1.6783955f6ce44p-20;
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double even = (c8 * t4 + c4) * t4 + (c6 * t4 + c2) * t2;
  const double odd = (c7 * t4 + c3) * t2 * t + (c5 * t4 + c1) * t;
  return ((even + odd) + 1) * fp::pow2(m);
}

// From e^-2y, with 32 steps to the octave.

VORN_INLINE float tanhf_by_32nds(float x) {
  const auto [steps, t] = rough_position_of<64>(fp::abs(x));
  const double node = fp::add_to_exponent(roots_by_32nds[steps & 31].falling, -(steps >> 5));

  // 2^(-t/32) - 1
  constexpr double c1 = -0x1.62e42fefa39efp-6;
  constexpr double c2 = 0x1.ebfbdff82c58ep-13;
  constexpr double c3 = -0x1.c6b08d704a0bfp-20;
  constexpr double c4 = 0x1.3b2ab6fba4e77p-27;
  const double t2 = t * t;
  const double shift = node * ((c1 * t + c2 * t2) + (c3 * t + c4 * t2) * t2);
  const double divisor = fp::negate_if(fp::sign_bit(x), (1 + node) + shift);
  return static_cast<float>(((1 - node) - shift) / divisor);
}

// By pieces, with fused operations.

constexpr float pieces_end = 10;

VORN_INLINE double tanhf_by_pieces(float y) {
  constexpr int32_t first = (fp::bits(0.125f) >> 21) - 1;
  const int32_t index = static_cast<int32_t>(fp::bits(y) >> 21) - first;
  const auto& c = tanhf_pieces[index < 0 ? 0 : index];

  const double t = y;
  const double t2 = t * t;
  const double low = fp::fma(fp::fma(c[3], t, c[2]), t2, fp::fma(c[1], t, c[0]));
  const double high = fp::fma(c[6], t2, fp::fma(c[5], t, c[4]));
  return fp::fma(high, t2 * t2, low);
}

}  // namespace

VORN_EXPORT float __libm_tanhf_ex(float x) {
  if (fp::magnitude_in<1.0f, 16.0f>(x)) [[likely]]
    return static_cast<float>(sign_of(x) * (1 - 2 / (exp_of_twice(fp::abs(x)) + 1)));
  if (fp::magnitude_below<0x1p-27f>(x)) return shaved(x);
  if (fp::magnitude_below<0.25f>(x)) return odd_polynomial(x, short_series);
  return fp::magnitude_below<1.0f>(x) ? odd_polynomial(x, long_series) : tanh_saturated(x);
}
VORN_ALIAS(__bwr_tanhf, __libm_tanhf_ex);

VORN_EXPORT float __libm_tanhf_e7(float x) {
  if (fp::magnitude_in<0x1p-4f, 20.0f>(x)) [[likely]]
    return tanhf_by_32nds(x);
  if (!fp::magnitude_in<0x1p-13f, 0x1p-4f>(x)) return tanh_at_ends(x);
  return x + x * by32nds::even_terms(x, -0x1.555556p-2f, 0x1.111112p-3f, -0x1.ba1ba2p-5f);
}

// The sign is replaced and not merged, as rounding downward turns the polynomial's 0 into -0.
// Near 0 the first piece's slope exceeds 1 by 2^-33.3, more than tanh x falls short of x below
// 2^-15, so there the polynomial lies above a power of two x, which a rounding upward in magnitude
// then passes. Below 2^-13 tanh x is x shaved as the caller's direction asks.
VORN_EXPORT VORN_AVX float __libm_tanhf_l9(float x) {
  if (!fp::magnitude_in<0x1p-13f, pieces_end>(x)) [[unlikely]]
    return __libm_tanhf_e7(x);
  return static_cast<float>(fp::copy_sign<double>(tanhf_by_pieces(fp::abs(x)), x));
}

}  // namespace vorn::explog::hyperbolic
