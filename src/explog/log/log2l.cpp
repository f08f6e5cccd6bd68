// log2 x = e - log2 r + log2(1 + t), where x = 2^e * m and t = r * m - 1.
#include <vorn/exp_log.h>

#include "explog/log/extended_schemes.h"
#include "explog/log/screen.h"

namespace vorn::explog {
namespace {

constexpr ExtendedSeries series = {
    .slope = 0x1.715474p0f,
    .c = {0x1.295c17f0bbbe8794p-23L, -0x1.71547652b82fe178p-1L, 0x1.ec709dc3a03fd89ap-2L,
          -0x1.71547652b82fe4b6p-2L, 0x1.2776c50ee51b0462p-2L, -0x1.ec709dc361142798p-3L,
          0x1.a61832ebef5751cep-3L, -0x1.7155609f6524c556p-3L}};

VORN_INLINE bool is_power_of_two(const long double& x) {
  const uint64_t digits = fp::fields(x).significand;
  return (digits & (digits - 1)) == 0;
}

// Out of line, like the subnormals, so that the usual path never loads x onto the x87.
VORN_OUT_OF_LINE long double log2l_near_one(const long double& x) {
  return extended_near_one(x, series);
}

[[gnu::cold]] VORN_OUT_OF_LINE long double log2l_rare(const long double& x) {
  return log_rare<log2_errors>(x);
}

}  // namespace

VORN_EXPORT long double log2l(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(log2l, x);
  if (!is_positive_finite(x)) [[unlikely]]
    return log2l_rare(x);
  if (is_near_one(x)) return log2l_near_one(x);

  const auto [e, row, t] = reduce_extended(x);
  // No flag: the reduction was exact. The opaque e is converted here alone, so that the usual path
  // converts its own late and keeps no register for it through the series.
  if (is_power_of_two(x)) return fp::opaque(e);
  const libm_k80_pair rest = extended_log1p(t.hi + t.lo, t, series);
  const auto& log_of_inverse = __libm_log2l_table_256[row];
  return extended_sum({static_cast<long double>(e) + log_of_inverse.hi, log_of_inverse.lo}, rest);
}

}  // namespace vorn::explog
