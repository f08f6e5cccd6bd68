// cbrt(x) = +-2^q * cbrt(2^r) * cbrt(1/v) * cbrt(1 + t), where |x| = 2^(3q + r) * (1 + t)/v and v
// is a tabulated reciprocal of 11 bits, so that |t| <= 0.00212.
//
// The heads of the two middle factors are so short that their product is exact.
#include <vorn/power.h>

#include "explog/log/tables.h"
#include "explog/root/kernels.h"
#include "explog/root/reduction.h"
#include "fp/fp.h"

namespace vorn::explog {
namespace {

struct RootOfTwo {
  double rounded;
  double hi;  // at most 27 bits
  double lo;
};

// cbrt(2^r)
constexpr RootOfTwo roots_of_two[] = {
    {1, 1, 0},
    {0x1.428a2f98d728bp0, 0x1.428a2f8p0, 0x1.8d728ae223ddbp-28},
    {0x1.965fea53d6e3dp0, 0x1.965fea4p0, 0x1.3d6e3c82b059ap-28},
};

// cbrt(1 + t) - 1
VORN_INLINE long double polynomial(long double t) {
  constexpr long double c[] = {0x1.5555555555555556p-2L, -0x1.c71c71c71c71c7ap-4L,
                               0x1.f9add3c0ca458a54p-5L, -0x1.511e8d2b21336142p-5L,
                               0x1.ee7113503b816006p-6L, -0x1.80917ab6862fa9f4p-6L,
                               0x1.37515c97b104047p-6L};
  const long double t2 = t * t;
  const long double even = fp::horner_strided<1, 2>(t2, c) * t2;
  const long double odd = fp::horner_strided<2, 2>(t2, c) * t2 * t;
  return (even + odd) + c[0] * t;
}

// cbrt(x) * 2^scaling, for a normal x. The sign goes into the table's root, not onto the scale:
// the sums then round in the caller's direction as the result does, where the root of |x|
// negated at the end would lie up to two units off in a directed mode.
VORN_INLINE long double cbrtl_of_normal(const long double& x, int scaling) {
  constexpr int bias = fp::Format<long double>::bias;
  const auto [q, r] = divide_exponent<3>(x);
  const long double scale = fp::from_fields(bias + q + scaling, uint64_t{1} << 63);

  const unsigned i = row_of_256(x);
  const long double v = __libm_rcp_table_256[i];
  const auto [m_hi, m_lo] =
      fp::split_at_place<-31>(fp::from_fields(bias, fp::fields(x).significand));
  const long double p = polynomial((v * m_hi - 1) + v * m_lo);

  const long double hi = fp::negate_if(fp::sign_bit(x), __libm_cbrtl_table_256[i].hi);
  const long double lo = fp::negate_if(fp::sign_bit(x), __libm_cbrtl_table_256[i].lo);
  const RootOfTwo& factor = roots_of_two[r];
  const long double head = hi * factor.hi;
  const long double tail = lo * factor.rounded + hi * factor.lo;
  return scale * ((tail * (1 + p) + head * p) + head);
}

VORN_INLINE bool is_power_of_two(const long double& x) {
  return fp::fields(x).significand == fp::Format<long double>::leading_bit;
}

// cbrtl_of_normal() for x = +-2^(3q + r), which is +-2^(q + scaling) exactly where r is 0. The
// root is still computed, so that the flags stay those it raises.
VORN_RARE long double cbrtl_of_power_of_two(const long double& x, int scaling) {
  const long double root = cbrtl_of_normal(x, scaling);
  const auto [q, r] = divide_exponent<3>(x);
  const long double power =
      fp::from_fields(fp::Format<long double>::bias + q + scaling, uint64_t{1} << 63);
  return exact_at_power_of_two(root, r, fp::negate_if(fp::sign_bit(x), power));
}

VORN_RARE long double cbrtl_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_subnormal(x)) return x + x;
  const long double lifted = x * 0x1p75;
  return is_power_of_two(lifted) ? cbrtl_of_power_of_two(lifted, -25)
                                 : cbrtl_of_normal(lifted, -25);
}

}  // namespace

VORN_EXPORT long double __libm_cbrtl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_cbrtl_ex, x);
  // Among these magnitudes only an unnormal lacks the stored leading bit.
  constexpr auto leading = fp::Format<long double>::stored_leading_bit;
  if (!fp::magnitude_in<fp::min_normal<long double>, fp::infinity<long double>>(x) ||
      (fp::bits(x) & leading) == 0) [[unlikely]]
    return cbrtl_rare(x);
  if (is_power_of_two(x)) [[unlikely]]
    return cbrtl_of_power_of_two(x, 0);
  return cbrtl_of_normal(x, 0);
}

}  // namespace vorn::explog
