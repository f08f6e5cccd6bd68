// sin(pi x) and cos(pi x) at once. With k the multiple of 1/64 nearest to x and r = x - k,
//
//   sin(pi (k + r)) = sin(pi k) + r pi cos(pi k) + r^2 (sin(pi k) P_c + r pi cos(pi k) P_s),
//
// where cos(pi r) = 1 + r^2 P_c and sin(pi r) = pi r (1 + r^2 P_s). The table holds a whole turn
// with the derivatives in double-double. The float forms read the sines and cosines of the
// multiples of pi/32, and evaluate in double.
#include <vorn/trig.h>

#include "trig/pi_scaled/pi_scaled.h"
#include "trig/pi_scaled/pi_scaled_tables.h"
#include "trig/radians/float_angle.h"

namespace vorn::trig {
namespace {

struct Waves {
  double sine;
  double cosine;
};

// head + slope r + r^2 (head P_c + slope r P_s), with the product slope r carried exactly.
template <MulAdd mode>
VORN_INLINE double from_node(double r, double z, double head, double slope, double head_tail,
                             double slope_tail, double even, double odd) {
  const auto [product, product_error] = fp::two_product<mode>(slope, r);
  const auto [sum, sum_error] = fp::fast_two_sum(head, product);
  const double tail = mul_add<mode>(slope_tail, r, head_tail) + (sum_error + product_error);
  return mul_add<mode>(mul_add<mode>(slope * odd, r, head * even), z, tail) + sum;
}

// For |x| <= 2^45, so that 64 |x| has an integer part below 2^51. The table covers a whole turn,
// its second half the first negated to the bit, so that x keeps its sign and no result is negated
// after its last rounding: a negative result rounds in the caller's direction as it is, where one
// negated at the end would lie up to two units off in a directed mode. Rounding to nearest, the
// bits are those of |x| with the signs put on at the end.
template <MulAdd mode>
VORN_INLINE Waves waves_of(double x) {
  const auto [steps, step] = fp::round_to_nearest(x * 0x1p6);
  const double r = x - steps * 0x1p-6;
  const unsigned node = static_cast<unsigned>(step) & 127;
  const SlopeNode& at = pi64_slopes[node];
  if (r == 0) [[unlikely]] {
    // The node's own value, as the sums below give it, but for their zeros: the sine's has the
    // sign of x, the cosine's is +0, as the table's are.
    const double sine = at.sine + at.sine_tail;
    return {sine == 0 ? fp::copy_sign(0.0, x) : sine, at.cosine + at.cosine_tail};
  }

  constexpr double p[] = {-0x1.3bd3cc9be45cfp+2, 0x1.03c1f08088742p+2, -0x1.55d1e5eff55cfp+0};
  constexpr double q[] = {-0x1.a51a6625307ccp+0, 0x1.9f9cb401b0868p-1, -0x1.86a7380ae4ebfp-3};
  const double z = r * r;
  const double even = fp::horner<mode>(z, p);
  const double odd = fp::horner<mode>(z, q);
  return {
      from_node<mode>(r, z, at.sine, at.sine_slope, at.sine_tail, at.sine_slope_tail, even, odd),
      from_node<mode>(r, z, at.cosine, at.cosine_slope, at.cosine_tail, at.cosine_slope_tail, even,
                      odd)};
}

template <MulAdd mode>
VORN_INLINE void sincospi_of(double x, double* sine, double* cosine) {
  if (fp::magnitude_in<0x1p-30, 0x1p45>(x)) [[likely]] {
    const auto [s, c] = waves_of<mode>(x);
    *sine = s;
    *cosine = c;
  } else if (fp::magnitude_below<0x1p-30>(x)) {
    *sine = tiny_pi_times(x);
    *cosine = 1;  // for |x| < 2^-30, cos(pi x) rounds to 1
  } else if (!fp::is_finite(x)) {
    *sine = *cosine = x / fp::abs(x);
  } else if (fp::magnitude_below<0x1p52>(x)) {
    // x less a multiple of 2^20, exactly, which may have the other sign; a zero sine has that of x.
    constexpr double shifter = 0x1.8p72;
    const auto [s, c] = waves_of<mode>(x - ((shifter + x) - shifter));
    *sine = s == 0 ? fp::copy_sign(0.0, x) : s;
    *cosine = c;
  } else {
    *sine = fp::copy_sign(0.0, x);
    *cosine = fp::magnitude_below<0x1p53>(x) && (fp::bits(x) & 1) ? -1 : 1;
  }
}

// The float forms: the node is a multiple of 1/32, and |r| <= 1/64. The table covers a whole turn,
// its sines odd and its cosines even to the bit, so x keeps its sign: the sine of a negative x then
// rounds in the caller's direction as it is, and the cosine is that of |x|.

template <MulAdd mode>
VORN_INLINE Waves float_waves_of(double x) {
  const auto [steps, step] = fp::round_to_nearest(x * 0x1p5);
  const double r = x - steps * 0x1p-5;
  const auto [node_sine, node_cosine] = at_node<32>(static_cast<unsigned>(step) & 63);
  // On a node, its own values: the fitted cos(pi r) is not 1 at r = 0, and the zeros of the table
  // are +0, but a zero sine has the sign of x.
  if (r == 0) [[unlikely]]
    return {node_sine == 0 ? fp::copy_sign(0.0, x) : node_sine, node_cosine};

  // sin(pi r) / r and cos(pi r), in r^2.
  constexpr double sine_fit[] = {0x1.921fb54442ab3p+1, -0x1.4abbce4cc961ap+2, 0x1.466495999bf96p+1};
  constexpr double cosine_fit[] = {0x1.fffffffffeaa3p-1, -0x1.3bd3cc6bd377bp+2,
                                   0x1.03b9eda65280ap+2};
  const double z = r * r;
  const double odd = fp::horner<mode>(z, sine_fit);
  const double even = fp::horner<mode>(z, cosine_fit);
  return {mul_add<mode>(node_sine, even, odd * (r * node_cosine)),
          mul_add<mode>(node_cosine, even, -(odd * (r * node_sine)))};
}

template <MulAdd mode>
VORN_INLINE void sincospif_of(float x, float* sine, float* cosine) {
  if (fp::magnitude_in<0x1p-24f, 0x1p23f>(x)) [[likely]] {
    const auto [s, c] = float_waves_of<mode>(x);
    *sine = static_cast<float>(s);
    *cosine = static_cast<float>(c);
  } else if (fp::magnitude_below<0x1p-24f>(x)) {
    *sine = static_cast<float>(x * pi_hi);  // the double product is exact to 2^-53
    *cosine = 1;
  } else if (!fp::is_finite(x)) {
    *sine = *cosine = fp::is_nan(x) ? x + x : x / fp::abs(x);
  } else {
    *sine = fp::copy_sign(0.0f, x);
    *cosine = fp::magnitude_below<0x1p24f>(x) && (fp::bits(x) & 1) ? -1 : 1;
  }
}

}  // namespace

VORN_EXPORT void __libm_sincospi_ex(double x, double* sine, double* cosine) {
  sincospi_of<MulAdd::separate>(x, sine, cosine);
}
VORN_EXPORT VORN_AVX void __libm_sincospi_l9(double x, double* sine, double* cosine) {
  sincospi_of<MulAdd::fused>(x, sine, cosine);
}
VORN_ALIAS(__bwr_sincospi, __libm_sincospi_ex);

VORN_EXPORT void __libm_sincospif_ex(float x, float* sine, float* cosine) {
  sincospif_of<MulAdd::separate>(x, sine, cosine);
}
VORN_EXPORT VORN_AVX void __libm_sincospif_l9(float x, float* sine, float* cosine) {
  sincospif_of<MulAdd::fused>(x, sine, cosine);
}
VORN_ALIAS(__bwr_sincospif, __libm_sincospif_ex);

}  // namespace vorn::trig
