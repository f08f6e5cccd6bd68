// 2^x = 2^m * 2^(j/k) * 2^r, where x = m + j/k + r exactly.
//
// For k = 64 or 256 everything is computed in double and rounded to float once. For k = 32 it stays
// in float: the result is scale + scale * p, with scale = 2^m times the float nearest 2^(j/32).
#include <vorn/exp_log.h>

#include "explog/exp/exact_powers.h"
#include "explog/exp/exp2_tables.h"
#include "explog/exp/range.h"
#include "explog/exp/reductionf.h"

namespace vorn::explog {
namespace {

constexpr float tiny = 0x1p-28f;
constexpr float normal_results_end = 126;

constexpr BaseBy64ths base_2_by_64ths = {
    64,
    0x1p-6,
    {0x1.62e42fef9277bp-1, 0x1.ebfbe081585e7p-3, 0x1.c6af0d93cf576p-5, 0x1.3ce0f3e46f43ap-7}};

VORN_INLINE float exp2f_by_64ths(float x) {
  return static_cast<float>(power_by_64ths(base_2_by_64ths, x));
}

VORN_INLINE float exp2f_by_256ths(float x) {
  return static_cast<float>(power_by_256ths(base_2_256ths, x));
}

template <auto ordinary, float lowest, float highest>
VORN_RARE float exp2f_complete_rare(float x) {
  if (!in_range<lowest, highest>(x)) return exp_rare_range(exp2_errors, x);
  return checked(exp2_errors, ordinary(x), x);
}

// Computes the result for -lowest < x < highest.
template <auto ordinary, float lowest, float highest>
VORN_INLINE float exp2f_complete(float x) {
  if (fp::magnitude_in<tiny, normal_results_end>(x)) [[likely]]
    return ordinary(x);
  return fp::magnitude_below<tiny>(x) ? x + 1 : exp2f_complete_rare<ordinary, lowest, highest>(x);
}

// The scale is taken `lift` binades high, and the result scaled back.
template <MulAdd mode, int lift = 0>
VORN_INLINE float exp2f_by_32nds(float x) {
  using Float = fp::Format<float>;
  constexpr float biased_shifter = fp::shifter<float> / 32 + Float::bias;
  const float shifted = x + biased_shifter;  // 32 * (m + bias) + j in the low bits
  const float r = x - (shifted - biased_shifter);
  const auto& [fraction, excess] = exp2f_steps[fp::bits(shifted) % 32];

  const float slope = fp::horner<mode>(r, 0x1.62e43p-1f, 0x1.ebfd1cp-3f, 0x1.c6b194p-5f);
  const uint32_t biased_m = (fp::bits(shifted) >> 5) + lift;
  const float scale = fp::from_bits<float>(biased_m << Float::exponent_shift | fraction);
  const float result = mul_add<mode>(scale, mul_add<mode>(r, slope, excess), scale);
  if constexpr (lift == 0) return result;
  return result * fp::pow2<float>(-lift);
}

// With separate operations, a scale below 2^-96 times the small term rounds to a subnormal, with
// underflow and a loss of bits, so there it is taken 64 binades higher.
template <MulAdd mode>
VORN_RARE float exp2f_rare(float x) {
  if (fp::magnitude_below<0x1p-26f>(x)) return x + 1;
  if (mode == MulAdd::separate && fp::magnitude_below<normal_results_end>(x))
    return fp::sign_bit(x) ? exp2f_by_32nds<mode, 64>(x) : exp2f_by_32nds<mode>(x);
  return __libm_exp2f_e7(x);
}

template <MulAdd mode>
VORN_INLINE float exp2f_windowed(float x) {
  constexpr float window_end = mode == MulAdd::fused ? normal_results_end : 96;
  if (!fp::magnitude_in<0x1p-26f, window_end>(x)) [[unlikely]]
    return exp2f_rare<mode>(x);
  return exp2f_by_32nds<mode>(x);
}

}  // namespace

VORN_EXPORT float __libm_exp2f_ex(float x) {
  constexpr float lowest = 0x1.3c0002p7f;  // the float above 158
  if (const int n = small_integer<127>(x)) return exact_power_of_two<float>(n);
  return exp2f_complete<exp2f_by_64ths, lowest, 128.0f>(x);
}
VORN_ALIAS(__bwr_exp2f, __libm_exp2f_ex);

VORN_EXPORT float __libm_exp2f_e7(float x) {
  return exp2f_complete<exp2f_by_256ths, 160.0f, 160.0f>(x);
}

VORN_EXPORT VORN_AVX float __libm_exp2f_l9(float x) { return exp2f_windowed<MulAdd::fused>(x); }
VORN_EXPORT float __libm_exp2f_z0(float x) { return exp2f_windowed<MulAdd::separate>(x); }

}  // namespace vorn::explog
