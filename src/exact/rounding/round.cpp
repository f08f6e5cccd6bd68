// The nearest integral value, with ties away from zero, in every rounding direction.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {
namespace {

// Never inexact.
template <Nans nans, class T>
VORN_INLINE T by_half_bit(const T& x) {
  if (straddles_point(x)) [[likely]]
    return to_integral(x, fixed_point(x).fraction >= FixedPoint::half);
  if (!fp::magnitude_below<1>(x)) return pass_on<nans>(x);
  if (is_rejected(x)) [[unlikely]]
    return fp::invalid<T>();
  return signed_as(x, fp::magnitude_below<0.5>(x) ? 0 : 1);
}

// From 1/2 on the sum never rounds across an integer. Its conversion is inexact except at a tie.
VORN_INLINE float by_adding_half(float x) {
  if (fp::magnitude_below<0.5>(x)) return signed_as(x, 0);
  if (!fp::magnitude_below<integral_limit<float>>(x) || fp::abs(x) == 1) return x;
  return static_cast<float>(static_cast<int32_t>(x + signed_as(x, 0.5f)));
}

// Rounding to even is right unless it resolves a tie toward zero.
template <class T>
VORN_INLINE T by_correcting_ties(T x) {
  const T even = fp::round_sse41<fp::Toward::nearest>(x);
  if (!fp::is_finite(x)) [[unlikely]]
    return even;
  if (is_tie(x, even)) [[unlikely]]
    return even + signed_as(x, 1);
  return even;
}

}  // namespace

VORN_EXPORT double __libm_round_ex(double x) { return by_half_bit<Nans::kept>(x); }
VORN_ALIAS(__bwr_round, __libm_round_ex);
VORN_EXPORT VORN_SSE41 double __libm_round_y8(double x) { return by_correcting_ties(x); }

VORN_EXPORT float __libm_roundf_ex(float x) { return by_adding_half(x); }
VORN_ALIAS(__bwr_roundf, __libm_roundf_ex);
VORN_EXPORT VORN_SSE41 float __libm_roundf_y8(float x) { return by_correcting_ties(x); }

VORN_EXPORT long double roundl(long double x) { return by_half_bit<Nans::quieted>(x); }

}  // namespace vorn::exact
