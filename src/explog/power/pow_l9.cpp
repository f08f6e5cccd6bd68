// x^y = 2^(y * log2 x) by fused operations, for a positive normal x and a result far from the ends
// of the range. Everything else is left to __libm_pow_e7.
//
//   log2 x = e - log2 r + log2(1 + t),  for x = 2^e * m and t = m * r - 1.
//
// r has 8 bits and |t| < 2^-7, so t is exact. The product with y is k + j/128 + z, and the result
// 2^k * 2^(j/128) * 2^z.
#include <vorn/power.h>

#include "explog/exp/by64ths.h"
#include "explog/power/pow_l9_tables.h"
#include "explog/power/special_cases.h"

namespace vorn::explog {
namespace {

// The first two coefficients of log2(1 + t).
constexpr fp::Pair<double> b1 = {0x1.71547652b82fep0, 0x1.777d1083f2b1p-56};
constexpr fp::Pair<double> b2 = {-0x1.71547652b82fep-1, -0x1.74e42f9c11c7ep-57};

// The terms from t^2 on, divided by t^2. `quadratic` stands for b2.
VORN_INLINE double higher_terms(double t, double t2, double quadratic) {
  constexpr double b3 = 0x1.ec709dc3a03fdp-2;
  constexpr double b4 = -0x1.71547652b8413p-2;
  constexpr double b5 = 0x1.2776c50ef9e4ap-2;
  constexpr double b6 = -0x1.ec709da475e58p-3;
  constexpr double b7 = 0x1.a617627a8eb1p-3;
  constexpr double b8 = -0x1.715ed9b489989p-3;
  constexpr double b9 = 0x1.48569ebc938ecp-3;
  const double upper = fp::fma(fp::fma(b9, t, b8), t2, fp::fma(b7, t, b6));
  const double lower = fp::fma(fp::fma(b5, t, b4), t2, fp::fma(b3, t, quadratic));
  return fp::fma(upper, t2 * t2, lower);
}

// sum + a * b, and its rounding error.
VORN_INLINE fp::Pair<double> accumulate(double sum, double a, double b) {
  const double hi = fp::fma(a, b, sum);
  return {hi, fp::fma(a, b, sum - hi)};
}

VORN_INLINE fp::Pair<double> log2_of(double x) {
  constexpr double lowest_m = 1 - 0x1p-9;
  const int64_t distance = fp::bits(x) - fp::bits(lowest_m);
  const int e = static_cast<int>(distance >> fp::Format<double>::exponent_shift);
  const auto& [r, table] = pow_short_reciprocals[distance >> 45 & 127];
  const double t = fp::fma(fp::add_to_exponent(x, -e), r, -1.0);
  const double t2 = t * t;

  const auto linear = accumulate(e + table.hi, b1.hi, t);
  if (!fp::positive_in<0.75, 0x1.808p0>(x)) [[likely]] {
    const double lo = fp::fma(b1.lo, t, table.lo) + linear.lo;
    return {linear.hi, fp::fma(higher_terms(t, t2, b2.hi), t2, lo)};
  }

  // A small logarithm allows a large y, so the head takes in the quadratic term too.
  const auto quadratic = accumulate(linear.hi, b2.hi, t2);
  const double lo = (fp::fma(fp::fma(t, t, -t2), b2.hi, linear.lo) + quadratic.lo) + table.lo;
  return {quadratic.hi, fp::fma(t, fp::fma(higher_terms(t, t2, b2.lo), t, b1.lo), lo)};
}

// y * log2 x = k + j/128 + (z.hi + z.lo)
struct Product {
  double rounded;
  uint64_t steps;  // 128k + j in the low bits, with the exponent's bias added to k
  fp::Pair<double> z;
};

VORN_INLINE Product multiply(fp::Pair<double> log, double y) {
  constexpr double shifter = fp::shifter<double> / 128 + fp::Format<double>::bias;
  const auto [leading, error] = fp::two_product<MulAdd::fused>(log.hi, y);
  const auto [hi, lo] = accumulate(leading, log.lo, y);
  const double shifted = hi + shifter;
  return {hi, fp::bits(shifted), {hi - (shifted - shifter), error + lo}};
}

// The product is rounded to nearest and flushed to zero, and leaves no flag of its own. For a
// moderate y the caller's usual modes give that: if it is inexact, so is the result.
VORN_INLINE Product multiply_quietly(fp::Pair<double> log, double y) {
  if (fp::magnitude_in<0x1p-512, 0x1p512>(y) && !fp::is_directed<fp::Probe::sse41>()) [[likely]]
    return multiply(log, y);

  log = {fp::opaque(log.hi), fp::opaque(log.lo)};
  const uint32_t saved = fp::mxcsr::read();
  fp::mxcsr::write(fp::mxcsr::masks | fp::mxcsr::flush_to_zero);
  const auto [rounded, steps, z] = multiply(log, fp::opaque(y));
  const Product product = {
      fp::opaque(rounded), fp::opaque(steps), {fp::opaque(z.hi), fp::opaque(z.lo)}};
  fp::mxcsr::write(saved);
  return {fp::opaque(product.rounded), product.steps, {fp::opaque(product.z.hi), product.z.lo}};
}

VORN_INLINE double exp2_of(const Product& product) {
  constexpr double c1 = 0x1.62e42fefa39efp-1;
  constexpr double c2 = 0x1.ebfbdff82c2b8p-3;
  constexpr double c3 = 0x1.c6b08d7049e6p-5;
  constexpr double c4 = 0x1.3b2abe8ddb6bap-7;
  constexpr double c5 = 0x1.5d880677c3b3dp-10;
  const auto& [fraction, excess] = pow_128th_roots[product.steps % 128];
  const double z = product.z.hi + product.z.lo;
  const double z2 = z * z;
  const double tail = fp::fma(fp::fma(c5, z, c4), z2, fp::fma(c3, z, c2));
  const double p = fp::fma(z2, tail, fp::fma(z, c1, excess));

  const double scale = scale_of(product.steps >> 7, fraction);
  return fp::fma(p, scale, scale);
}

}  // namespace

// Where x is a power of two 2^e, t is 0 and log2 x is e exactly, and so is its product with y,
// formed to nearest in every mode: a whole product gives its power of two exactly. Those beyond
// the window, like every other, are __libm_pow_e7's.
VORN_EXPORT VORN_AVX double __libm_pow_l9(double x, double y) {
  if (!is_positive_normal(x)) [[unlikely]]
    return __libm_pow_e7(x, y);

  const Product product = multiply_quietly(log2_of(x), y);
  if (fp::magnitude_in<0x1p-56, 992.0>(product.rounded)) [[likely]]
    return exp2_of(product);
  return fp::magnitude_below<0x1p-56>(product.rounded) ? product.rounded + 1 : __libm_pow_e7(x, y);
}

}  // namespace vorn::explog
