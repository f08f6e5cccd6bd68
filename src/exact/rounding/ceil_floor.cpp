// The nearest integral value above x, and below it.
//
// There are three methods: clearing bits, which is silent; the SSE4.1 instruction; and the shifter,
// which finds one of the two neighbours in any rounding direction and then corrects it. The last
// two raise inexact.
#include <vorn/exact.h>

#include "exact/rounding/binary_point.h"

namespace vorn::exact {
namespace {

using enum fp::Rounding;
using fp::round_sse41, fp::Toward;

template <class T>
constexpr T shifter_limit = fp::pow2<T>(fp::Format<T>::fraction_bits - 1);

// For 1 <= |x| < shifter_limit.
template <Rounding direction, class T>
VORN_INLINE T shift_and_correct(T x) {
  const T neighbour = fp::round_to_place<0>(x);
  const int correction = direction == upward ? int{x > neighbour} : -int{x < neighbour};
  return neighbour + fp::opaque(correction);  // a branch here could not be predicted
}

template <Rounding direction, Nans nans, ZeroTest zero_test = ZeroTest::bits, class T>
VORN_INLINE T by_shifter(const T& x) {
  if (fp::magnitude_in<1, shifter_limit<T>>(x)) [[likely]]
    return at_full_precision<shift_and_correct<direction, T>>(x);
  // Above the shifter's range one binade still has a bit of fraction.
  return round_silently<nans, zero_test>(x, direction);
}

template <Rounding direction, class T>
VORN_INLINE T by_shifter_and_comparison(T x) {
  return by_shifter<direction, Nans::quieted, ZeroTest::comparison>(x);
}

}  // namespace

VORN_EXPORT double __libm_ceil_ex(double x) { return round_silently(x, upward); }
VORN_ALIAS(__bwr_ceil, __libm_ceil_ex);
VORN_EXPORT double __libm_ceil_e7(double x) { return by_shifter_and_comparison<upward>(x); }
VORN_EXPORT VORN_SSE41 double __libm_ceil_y8(double x) { return round_sse41<Toward::ceiling>(x); }

VORN_EXPORT float __libm_ceilf_ex(float x) { return by_shifter<upward, Nans::kept>(x); }
VORN_ALIAS(__bwr_ceilf, __libm_ceilf_ex);
VORN_EXPORT float __libm_ceilf_e7(float x) { return by_shifter_and_comparison<upward>(x); }
VORN_EXPORT VORN_SSE41 float __libm_ceilf_y8(float x) { return round_sse41<Toward::ceiling>(x); }

VORN_EXPORT long double ceill(long double x) { return by_shifter<upward, Nans::quieted>(x); }

VORN_EXPORT double __libm_floor_ex(double x) { return round_silently(x, downward); }
VORN_ALIAS(__bwr_floor, __libm_floor_ex);
VORN_EXPORT double __libm_floor_e7(double x) { return by_shifter_and_comparison<downward>(x); }
VORN_EXPORT VORN_SSE41 double __libm_floor_y8(double x) { return round_sse41<Toward::floor>(x); }

VORN_EXPORT float __libm_floorf_ex(float x) { return by_shifter<downward, Nans::kept>(x); }
VORN_ALIAS(__bwr_floorf, __libm_floorf_ex);
VORN_EXPORT float __libm_floorf_e7(float x) { return by_shifter_and_comparison<downward>(x); }
VORN_EXPORT VORN_SSE41 float __libm_floorf_y8(float x) { return round_sse41<Toward::floor>(x); }

VORN_EXPORT long double floorl(long double x) { return by_shifter<downward, Nans::quieted>(x); }

}  // namespace vorn::exact
