// Gamma(x) in 80-bit arithmetic, which leaves 11 bits to spare.
//
// Polynomials serve from 1 to 2 and the blocks of blocks.h beyond; below 1,
// Gamma(x) = Gamma(1 + x) / x. For a negative x, with s = |sin(pi x)| / pi,
//
//   |Gamma(x)| = 1 / (s * |x| * Gamma(|x|)).
#include <vorn/error_gamma.h>

#include "special/gamma/blocks.h"
#include "special/gamma/rounding.h"
#include "special/gamma/screen.h"
#include "special/gamma/tgamma_tables.h"

namespace vorn::special::gamma {
namespace {

constexpr TgammaLimits<double> limits = {
    .tiny = 0x1p-1024, .largest = 0x1.573fae561f647p7, .vanishing = 185};

constexpr double negligible = 0x1p-64;  // below this, 1 + x is 1 in 80 bits
constexpr long double euler = 0x1.2788cfc6fb618f4ap-1L;

constexpr unsigned block_width = 16;
constexpr double last_block = block_width * (std::size(tgamma_blocks) - 1);

// |sin(pi x)| / pi
VORN_INLINE long double sine_factor(double x) {
  static constexpr Wide c[] = {-0x1.a51a6625307d323p0L,    0x1.9f9cb402bc46c522p-1L,
                               -0x1.86a8e4720db66d74p-3L,  0x1.ac6805cf350a62eap-6L,
                               -0x1.33816aa4607ab642p-9L,  0x1.374719fab391543ap-13L,
                               -0x1.d42498d1ce098b96p-18L, 0x1.0fc992ff39e13724p-22L,
                               -0x1.f5f9d970ca6decaap-28L, 0x1.79788684225ea544p-33L};
  const auto r = distance_to_integer<long double>(x);
  const long double r2 = r * r;
  return r + r2 * r * horner(r2, c);
}

// Gamma(x) for 1 <= x < 2, and Gamma(1 + x) for 0 < x < 1. A subnormal x is lost in 1 + x.
VORN_INLINE long double below_two(double x) {
  const long double z = x < 1 ? 1.0L + x : x;
  const auto& [origin, c] = tgamma_pieces[(z >= 1.25f) + (z >= 1.5f)];
  const long double t = static_cast<double>(z - origin);
  return horner(t, c);
}

// (x - 1) * (x - 2) * ... * (x - count)
VORN_INLINE long double falling_product(long double x, unsigned count) {
  long double product = 1;
  for (; count >= 2; count -= 2, x -= 2) product *= (x - 1) * (x - 2);
  return count == 0 ? product : product * (x - 1);
}

// For x >= 2.
VORN_INLINE long double by_blocks(double x) {
  const auto [block, steps, fraction] = position_in_blocks<block_width>(x);
  return tgamma_blocks[block](fraction) * falling_product(x, steps);
}

// |Gamma(-x)|, for 0 < x < 2.
VORN_INLINE long double reflected_below_two(double x) {
  const long double s = sine_factor(x);
  return 1 / ((x < 1 ? s : s * x) * below_two(x));
}

// |Gamma(-x)| for x > 2. In the last block it is scaled up, and so stays a normal number.
VORN_INLINE double reflected_by_blocks(double x) {
  const auto [block, steps, fraction] = position_in_blocks<block_width>(x);
  return 1 / (sine_factor(x) * x * tgamma_blocks[block](fraction) * falling_product(x, steps));
}

// 1/x + offset as a pair. Below `negligible`, Gamma(x) = 1/x - euler and |Gamma(-x)| = 1/x + euler:
// the constant decides inexact and the directed roundings where 1/x is a number of the format, and
// the remainder of 1/x, found exactly from halves, where 1/x lies near one.
VORN_INLINE fp::Pair<long double> reciprocal_plus(double x, long double offset) {
  const long double q = 1 / static_cast<long double>(x);
  const auto [qh, ql] = fp::split<32>(q);
  const auto [xh, xl] = fp::split<32>(static_cast<long double>(x));
  const long double remainder = (((1 - qh * xh) - qh * xl) - ql * xh) - ql * xl;
  return {q, q * remainder + offset};
}

template <Inner inner>
VORN_RARE double reciprocal_plus_rounded(double x, long double offset) {
  const auto [q, tail] = compute<inner, reciprocal_plus>(x, offset);
  return static_cast<double>(q + tail);
}

// |Gamma(-x)|
template <Inner inner>
VORN_INLINE double reflected(double x) {
  if (x < negligible) [[unlikely]]
    return reciprocal_plus_rounded<inner>(x, euler);
  if (x < 2) return compute<inner, reflected_below_two>(x);
  const double magnitude = compute<inner, reflected_by_blocks>(x);
  if (x < last_block) return magnitude;
  return magnitude * tgamma_last_block_factor;
}

template <Inner inner>
double tgamma_rounded(double x) {
  if (fp::sign_bit(x)) return fp::negate_if(gamma_is_negative(x), reflected<inner>(-x));
  if (x >= 2) return compute<inner, by_blocks>(x);
  if (x < negligible) [[unlikely]]
    return reciprocal_plus_rounded<inner>(x, -euler);
  const long double value = compute<inner, below_two>(x);
  return x < 1 ? value / x : value;
}

VORN_INLINE double tgamma_ordinary(double x) {
  if (!fp::holds<fp::Mode::x87_nearest>()) [[unlikely]]
    return tgamma_rounded<Inner::to_nearest>(x);
  return tgamma_rounded<Inner::as_found>(x);
}

}  // namespace

VORN_EXPORT double __libm_tgamma_ex(double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_tgamma_ex, x);
  return screened_tgamma<limits, tgamma_ordinary>(x);
}

VORN_ALIAS(__bwr_tgamma, __libm_tgamma_ex);

}  // namespace vorn::special::gamma
