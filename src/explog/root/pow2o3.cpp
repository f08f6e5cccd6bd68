// |x|^(2/3) = 2^(2q) * (2^r * c)^(2/3) * (1 + t)^(2/3), in double and float; see reduction.h.
//
// The middle factor is a tabulated pair and the last is 1 + t * p(t), so the final sum is the only
// rounding that matters. The result can neither overflow nor underflow.
#include <vorn/power.h>

#include <concepts>

#include "explog/root/pow2o3_tables.h"
#include "explog/root/reduction.h"
#include "fp/fp.h"

namespace vorn::explog {
namespace {

// p(t), fitted for |t| <= 1/65.
constexpr double fitted[] = {0x1.5555555555555p-1,  -0x1.c71c71c71cd7p-4, 0x1.948b0fcd71f02p-5,
                             -0x1.d7f791d664b46p-6, 0x1.3aa50b1954e55p-6, -0x1.c69d9bf1d426fp-7,
                             0x1.5a6eaa3effaf7p-7};
constexpr float fitted_f[] = {0x1.555556p-1f, -0x1.c72292p-4f, 0x1.949ec6p-5f};

// p(t) by the binomial series, for subnormal arguments.
constexpr double binomial[] = {0x1.5555555555555p-1,  -0x1.c71c71c71c71cp-4, 0x1.948b0fcd6e9ep-5,
                               -0x1.d7f7926fabb86p-6, 0x1.3aa50c4a727afp-6,  -0x1.c67c9ff9c1cep-7,
                               0x1.5a46924462e61p-7,  -0x1.12228920ce4b8p-7};
constexpr float binomial_f[] = {0x1.555556p-1f, -0x1.c71c72p-4f, 0x1.948b1p-5f, -0x1.d7f792p-6f};

template <class T>
VORN_INLINE fp::Pair<T> tabulated_power(unsigned row, int exponent) {
  constexpr auto& powers = by_format<T>(two_thirds_powers, two_thirds_powers_f);
  const T scale = fp::pow2<T>(exponent);
  return {powers[row].hi * scale, powers[row].lo * scale};
}

// At +-2^(3q) the power is 2^(2q). The float forms' rounded entries can put it a unit beyond that
// in a directed rounding, so they give the power of two there; the double forms' lie below it,
// and can leave it at most a unit inward.
template <class T>
VORN_INLINE bool holds_powers_of_two(T x) {
  return std::same_as<T, float> && fp::bits(significand_of(x)) == fp::bits(T{1});
}

template <MulAdd mode, class T>
VORN_INLINE T pow2o3_of_subnormal(T x) {
  constexpr auto& p = by_format<T>(binomial, binomial_f);
  const T scaled = x * T{0x1p99};
  const auto [q, row, t] = reduce_to_midpoint<3>(scaled);
  const auto [hi, lo] = tabulated_power<T>(row, 2 * (q - 33));
  const T power = mul_add<mode>(t * fp::horner<mode>(t, p), hi, lo) + hi;
  if (holds_powers_of_two(scaled))
    return exact_at_power_of_two(power, row, fp::pow2<T>(2 * (q - 33)));
  return power;
}

template <MulAdd mode, class T>
VORN_INLINE T pow2o3_complete(T x) {
  if (!fp::is_normal(x)) [[unlikely]]
    return !fp::is_finite(x) || x == 0 ? x * x : pow2o3_of_subnormal<mode>(x);

  constexpr auto& p = by_format<T>(fitted, fitted_f);
  const auto [q, row, t] = reduce_to_midpoint<3>(x);
  const auto [hi, lo] = tabulated_power<T>(row, 2 * q);
  const T power = mul_add<mode>(fp::horner<mode>(t, p), hi * t, lo) + hi;
  if (holds_powers_of_two(x)) [[unlikely]]
    return exact_at_power_of_two(power, row, fp::pow2<T>(2 * q));
  return power;
}

}  // namespace

VORN_EXPORT double __libm_pow2o3_ex(double x) { return pow2o3_complete<MulAdd::separate>(x); }
VORN_ALIAS(__bwr_pow2o3, __libm_pow2o3_ex);
VORN_EXPORT VORN_AVX double __libm_pow2o3_l9(double x) { return pow2o3_complete<MulAdd::fused>(x); }

VORN_EXPORT float __libm_pow2o3f_ex(float x) { return pow2o3_complete<MulAdd::separate>(x); }
VORN_ALIAS(__bwr_pow2o3f, __libm_pow2o3f_ex);
VORN_EXPORT VORN_AVX float __libm_pow2o3f_l9(float x) { return pow2o3_complete<MulAdd::fused>(x); }

}  // namespace vorn::explog
