// The double kernels: ln x = e * ln 2 - ln r + ln(1 + t), where x = 2^e * m and t = r * m - 1.
#include "explog/log/kernels.h"

#include "explog/log/double_schemes.h"
#include "explog/log/float_schemes.h"

namespace vorn::explog {
namespace {

// ln((x + x_lo) * 2^-lift) for a positive normal x. Here |t| <= 2^-7.
VORN_INLINE libm_k64_pair log_of_pair(double x, double x_lo, int lift) {
  const double m = significand(x);
  const double m_hi = (m + 0x1p21) - 0x1p21;  // 32 bits, so that the product with r is exact
  const double scaled_lo = x_lo * fp::pow2(1 - fp::exponent(x)) * 0.5;  // 2^-e can be subnormal
  const auto& [r, ln_of_inverse] = kernel_rows[fp::bits(m + (0x1p46 + 1)) % 128];  // 64 * (m - 1)
  const double t_hi = m_hi * r - 1;
  const double t_lo = r * (scaled_lo + (m - m_hi));
  const double t = t_hi + t_lo;

  constexpr double c[] = {-0.5,
                          0x1.5555555555613p-2,
                          -0x1.0000000000262p-2,
                          0x1.9999997b36c81p-3,
                          -0x1.555555228b38fp-3,
                          0x1.249c02481059dp-3,
                          -0x1.000b405a2836dp-3};
  const double e = fp::exponent(x) - lift;
  return {t_hi + (e * ln2_in_42_bits.hi + ln_of_inverse.hi),
          (t_lo + (e * ln2_in_42_bits.lo + ln_of_inverse.lo)) + t * t * fp::horner(t, c)};
}

VORN_RARE libm_k64_pair log_pair_rare(double x, double x_lo) {
  constexpr double default_nan = fp::from_bits(0xfff8'0000'0000'0000);
  if (!fp::is_finite(x)) return {x + fp::infinity<double>, 0};
  if (x == 0) return {-fp::infinity<double>, 0};
  if (fp::sign_bit(x)) return {default_nan, default_nan};
  return log_of_pair(x * 0x1p53, x_lo * 0x1p53, 53);
}

}  // namespace

VORN_EXPORT double __libm_log_k32(double x) {
  if (fp::positive_in<1 - 0x1p-7, 1 + 0x1p-7>(x)) return baseline_ln_near_one(x - 1);
  return baseline_ln(fp::exponent(x), reduce_by_table(x));
}

VORN_EXPORT void __libm_log_k64(libm_k64_pair* out, double x, double x_lo) {
  const bool usual = fp::positive_in<fp::min_normal<double>, fp::infinity<double>>(x);
  *out = usual ? log_of_pair(x, x_lo, 0) : log_pair_rare(x, x_lo);
}

}  // namespace vorn::explog
