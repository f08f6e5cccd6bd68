// cbrt(x) = +-2^q * cbrt(2^r * c) * cbrt(1 + t), where |x| = 2^(3q + r) * c * (1 + t), in double
// and float. The middle factor comes from a table and the last from a polynomial.
//
// The baseline takes for c the midpoint of a slice of [1, 2). With fused operations 1/c is the
// processor's estimate of the reciprocal, rounded to six bits, which makes t exact.
#include <vorn/power.h>

#include "explog/root/cbrt_tables.h"
#include "explog/root/reduction.h"
#include "fp/fp.h"

namespace vorn::explog {
namespace {

// (cbrt(1 + t) - 1) / t by the binomial series.
VORN_INLINE double binomial_series(double t) {
  constexpr double c[] = {0x1.5555555555555p-2,  -0x1.c71c71c71c71cp-4, 0x1.f9add3c0ca458p-5,
                          -0x1.511e8d2b3183bp-5, 0x1.ee7113506ac12p-6,  -0x1.8090d6221a247p-6,
                          0x1.3750ad588f115p-6,  -0x1.036de5c9cc8e7p-6};
  const double t2 = t * t;
  const double low = (c[0] + c[1] * t) + (c[2] + c[3] * t) * t2;
  const double high = (c[4] + c[5] * t) + (c[6] + c[7] * t) * t2;
  return low + t2 * t2 * high;
}

VORN_INLINE float binomial_series(float t) {
  constexpr float c[] = {0x1.555556p-2f, -0x1.c71c72p-4f, 0x1.f9add4p-5f, -0x1.511e8ep-5f};
  return (c[0] + c[1] * t) + (c[2] + c[3] * t) * (t * t);
}

// cbrt(x) * 2^scaling, for a normal x.
template <class T>
VORN_INLINE T cbrt_by_midpoint(T x, int scaling) {
  constexpr auto& roots = by_format<T>(midpoint_cube_roots, midpoint_cube_roots_f);
  const auto [q, row, t] = reduce_to_midpoint<3>(x);
  const T scale = fp::negate_if(fp::sign_bit(x), fp::pow2<T>(q + scaling));
  const T head = scale * roots[row].hi;
  const T root = (binomial_series(t) * (t * head) + scale * roots[row].lo) + head;
  if (fp::bits(significand_of(x)) == fp::bits(T{1})) [[unlikely]]
    return exact_at_power_of_two(root, row, scale);
  return root;
}

// cbrt(1 + t) - 1 + excess, fitted for |t| <= 0.016.
template <MulAdd mode>
VORN_INLINE double fitted_polynomial(double t, double excess) {
  constexpr double c1 = 0x1.5555555555555p-2;
  constexpr double c2 = -0x1.c71c71c71d755p-4;
  constexpr double c3 = 0x1.f9add3c0cf059p-5;
  constexpr double c4 = -0x1.511e8c88feca7p-5;
  constexpr double c5 = 0x1.ee71117a9b5e4p-6;
  constexpr double c6 = -0x1.80b145f9c1a6dp-6;
  constexpr double c7 = 0x1.377337e92c2bbp-6;
  const double t2 = t * t;
  const double tail = mul_add<mode>(fp::horner<mode>(t, c5, c6, c7), t2, mul_add<mode>(c4, t, c3));
  return mul_add<mode>(tail, t * t2, fp::horner<mode>(t, excess, c1, c2));
}

template <MulAdd mode>
VORN_INLINE float fitted_polynomial(float t, float excess) {
  constexpr float c1 = 0x1.555556p-2f;
  constexpr float c2 = -0x1.c726fcp-4f;
  constexpr float c3 = 0x1.f9c502p-5f;
  return mul_add<mode>(mul_add<mode>(c3, t, c2), t * t, mul_add<mode>(c1, t, excess));
}

// cbrt(x) * 2^scaling, for a normal x.
template <MulAdd mode, class T>
VORN_INLINE T cbrt_by_estimate(T x, int scaling) {
  constexpr auto& roots = by_format<T>(inverse_cube_roots, inverse_cube_roots_f);
  constexpr int float_shift = fp::Format<T>::fraction_bits - fp::Format<float>::fraction_bits;
  constexpr int step_shift = fp::Format<float>::fraction_bits - 5;

  // 1/c = (32 + k)/64, with k from 0 to 32.
  const T m = significand_of(x);
  const float short_m = fp::from_bits<float>(fp::bits(1.0f) | fp::fraction(x) >> float_shift);
  const uint32_t estimate = fp::bits(fp::reciprocal_estimate(short_m));
  const unsigned k = (estimate - fp::bits(0.5f) + (1 << (step_shift - 1))) >> step_shift;
  const T reciprocal =
      fp::from_bits<T>(fp::bits(T{0.5}) + (fp::Bits<T>{k} << (step_shift + float_shift)));
  const T t = fp::fma(reciprocal, m, T{-1});

  const auto [q, r] = divide_exponent<3>(x);
  const auto& [head, excess] = roots[32 * (2 - r) + k];
  const T root = fp::negate_if(fp::sign_bit(x), fp::add_to_exponent(head, q + scaling));
  return mul_add<mode>(root, fitted_polynomial<mode>(t, excess), root);
}

template <auto cbrt_of_normal, class T>
VORN_INLINE T cbrt_complete(T x) {
  if (fp::is_normal(x)) [[likely]]
    return cbrt_of_normal(x, 0);
  if (!fp::is_finite(x)) return x + x;
  const T scaled = x * T{0x1p63};
  return fp::is_zero(scaled) ? scaled : cbrt_of_normal(scaled, -21);
}

// Without arithmetic on x, so that denormals-are-zero does not apply.
VORN_RARE float cbrtf_of_subnormal(float x) {
  const float scaled = static_cast<float>(static_cast<int32_t>(fp::fraction(x))) * 2;  // x * 2^150
  return cbrt_by_midpoint(fp::copy_sign(scaled, x), -50);
}

}  // namespace

VORN_EXPORT double __libm_cbrt_ex(double x) { return cbrt_complete<cbrt_by_midpoint<double>>(x); }
VORN_ALIAS(__libm_cbrt_e7, __libm_cbrt_ex);
VORN_ALIAS(__bwr_cbrt, __libm_cbrt_ex);

VORN_EXPORT VORN_AVX double __libm_cbrt_l9(double x) {
  return cbrt_complete<cbrt_by_estimate<MulAdd::fused, double>>(x);
}

VORN_EXPORT VORN_AVX double __libm_cbrt_z0(double x) {
  return cbrt_complete<cbrt_by_estimate<MulAdd::separate, double>>(x);
}

VORN_EXPORT float __libm_cbrtf_ex(float x) {
  if (fp::is_normal(x)) [[likely]]
    return cbrt_by_midpoint(x, 0);
  return fp::is_subnormal(x) ? cbrtf_of_subnormal(x) : x + x;
}
VORN_ALIAS(__libm_cbrtf_e7, __libm_cbrtf_ex);
VORN_ALIAS(__bwr_cbrtf, __libm_cbrtf_ex);

VORN_EXPORT VORN_AVX float __libm_cbrtf_l9(float x) {
  return cbrt_complete<cbrt_by_estimate<MulAdd::fused, float>>(x);
}

}  // namespace vorn::explog
