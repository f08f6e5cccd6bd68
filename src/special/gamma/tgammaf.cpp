// Gamma(x) as in tgamma.cpp, but in double arithmetic, with shorter polynomials and blocks.
#include <vorn/error_gamma.h>

#include "fp/modes.h"
#include "special/gamma/blocks.h"
#include "special/gamma/screen.h"
#include "special/gamma/tgammaf_tables.h"

namespace vorn::special::gamma {
namespace {

// Evaluates Gamma for a float and narrows the result at the very end. Screening against these
// limits comes first and passes the ordinary arguments on, which then split by sign. Positive ones
// take a polynomial below 2, or a block's polynomial times a falling product from 2 on; negative
// ones take the reciprocal of the same pieces times a sine factor. Both paths run in round to
// nearest, which leaves the last steps to the caller's mode.
constexpr TgammaLimits<float> limits = {
    .tiny = 0x1p-128f, .largest = 0x1.18521ep5f, .vanishing = 43};

constexpr unsigned block_width = 8;
constexpr float last_block = block_width * (std::size(tgammaf_blocks) - 1);

// Gamma on the quarters of [1, 2], to 32 bits.
constexpr ShiftedPolynomial<double, 8> quarters[] = {
    {1,
     {0x1.fffffffe9209ep-1, -0x1.2788ccd545aa4p-1, 0x1.fa648d144911cp-1, -0x1.d0800d93449b8p-1,
      0x1.f4857a010ca3bp-1, -0x1.e3720f7720b4dp-1, 0x1.96ffeeea8520fp-1, -0x1.9909648921868p-2}},
    {0x1.762d86356be4p0,
     {0x1.c56dc82a39aa2p-1, -0x1.e86a39d8452ebp-33, 0x1.b6c5465bbef1fp-2, -0x1.0bade710a10b9p-3,
      0x1.496a01a545163p-3, -0x1.7e7f83a546ebep-4, 0x1.f237514f36691p-5, -0x1.421236426936cp-4}},
    {1,
     {0x1.ffc613ae7fbc8p-1, -0x1.245971df735b8p-1, 0x1.e65557ab26771p-1, -0x1.85b427dbd23e4p-1,
      0x1.3c90cc8f09147p-1, -0x1.59d31be3ab42ap-2, 0x1.f4203e3816c7bp-4, -0x1.4730b51795867p-6}},
    {1,
     {0x1.fee1e644b2022p-1, -0x1.1c1aedfb25495p-1, 0x1.c56a80a977ca5p-1, -0x1.3c24ac40ac0bbp-1,
      0x1.b262d949175bep-2, -0x1.6f0e707560916p-3, 0x1.96e37d09735f3p-5, -0x1.746a85137617ep-8}}};

// |sin(pi x)| / pi
VORN_INLINE double sine_factor(float x) {
  // The correction to r is kept in factored form. Its constant terms multiply to about -1.645,
  // which is -pi^2/6, the cubic coefficient of sin(pi r) / pi.
  static constexpr Quadratic<double> factors[] = {{-0x1.6fb0d377656ccp3, 0x1.541d7abecefcap6},
                                                  {0x1.fb15f95a22324p0, 0x1.ce58f4a41c6e7p7},
                                                  {-0x1.3d59a47dbfcd3p3, 0x1.453786302c61ep5}};
  const auto r = distance_to_integer<double>(x);
  const double u = r * r;
  double product = horner(u, -0x1.144b2760626e2p-19, 0x1.0fc992ff39e13p-22) * u;
  for (const Quadratic<double>& factor : factors) product *= factor(u, u * u);
  // Adding r last keeps the relative accuracy for a small r, close to a pole.
  return r + product * r;
}

// Gamma(x) for 1 <= x < 2, and Gamma(1 + x) for 0 < x < 1. A subnormal x is lost in 1 + x.
VORN_INLINE double below_two(double x) {
  const double z = x < 1 ? 1 + x : x;
  // Counts quarters: z = 1.3 holds 5 whole ones, and 5 % 4 = 1 picks the second piece.
  const auto& [origin, c] = quarters[whole_part<2>(z) % 4];
  const double t = static_cast<float>(z - origin);
  return horner(t, c);
}

// (x - 1) * (x - 2) * ... * (x - count)
VORN_INLINE double falling_product(double x, unsigned count) {
  double product = 1;
  // For x = 5.5 and count = 3 this is 4.5 * 3.5 * 2.5 = 39.375; a count of 0 leaves 1.
  for (unsigned j = 1; j <= count; ++j) product *= x - j;
  return product;
}

VORN_INLINE double positive(float x) {
  // Here below_two gives Gamma(1 + x), hence the division, which cannot overflow a double even for
  // the least subnormal float.
  if (x < 1) return below_two(x) / x;
  if (x < 2) return below_two(x);
  const auto [block, steps, fraction] = position_in_blocks<block_width>(x);
  return tgammaf_blocks[block](fraction) * falling_product(x, steps);
}

// |Gamma(-x)|, but scaled up in the last block.
VORN_INLINE double reflected(float x) {
  const double s = sine_factor(x);
  // Below 1, below_two already contains the factor x. For x = 0.5, 1 / (0.3183 * 0.8862) is about
  // 3.545.
  if (x < 2) return 1 / ((x < 1 ? s : s * x) * below_two(x));
  const auto [block, steps, fraction] = position_in_blocks<block_width>(x);
  return 1 / (s * x * tgammaf_blocks[block](fraction) * falling_product(x, steps));
}

VORN_INLINE float tgammaf_ordinary(float x) {
  // The fits miss Gamma(1) = Gamma(2) = 1 by some 10^-10, which a directed rounding would show.
  if (fp::bits(x) == fp::bits(1.0f) || fp::bits(x) == fp::bits(2.0f)) [[unlikely]]
    return 1;
  if (!fp::sign_bit(x)) return fp::in_nearest<positive>(x);
  double magnitude = fp::in_nearest<reflected>(-x);
  // Undoes the last block's scaling before the result is narrowed to float.
  if (-x > last_block) magnitude *= tgammaf_last_block_factor;
  return fp::negate_if<float>(gamma_is_negative(x), magnitude);
}

}  // namespace

VORN_EXPORT float __libm_tgammaf_ex(float x) {
  return screened_tgamma<limits, tgammaf_ordinary>(x);
}

VORN_ALIAS(__bwr_tgammaf, __libm_tgammaf_ex);

}  // namespace vorn::special::gamma
