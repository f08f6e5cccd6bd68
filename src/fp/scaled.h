// Numbers and pairs that carry a power of two beside them, so that a result overflows or
// underflows only where its own value does.
//
// A pair whose result is subnormal is rounded once through a head h of hi + lo that lies on the
// result's grid before scaling by 2^e:
//
//   (hi + lo) * 2^e = h * 2^e + ((hi - h) + lo) * 2^e
//
// h * 2^e and hi - h are exact, and so is the sum of two multiples of the smallest subnormal that
// are each at most the smallest normal number: only the scaling of the rest rounds.
#pragma once

#include "fp/pair.h"
#include "fp/registers.h"

namespace vorn::fp {

// value * 2^exponent, where the value is a number or a Pair.
template <class T>
struct Scaled {
  T value;
  int exponent;
};

// How a head is cut short, and from what: Veltkamp's split of hi, hi with its low bits cleared,
// the rounded sum with its low bits cleared, or the rounded sum split by a multiple. Each leaves
// `dropped` bits fewer than the format has; the multiple may leave one more.
enum class Cut : uint8_t { split, clearing, sum_clearing, sum_by_multiple };

template <Cut cut, int dropped, class T>
VORN_INLINE T short_head(Pair<T> value) {
  if constexpr (cut == Cut::split)
    return split<dropped>(value.hi).hi;
  else if constexpr (cut == Cut::clearing)
    return clear_low_bits<dropped>(value.hi);
  else if constexpr (cut == Cut::sum_clearing)
    return clear_low_bits<dropped>(value.hi + value.lo);
  else
    return split_by_multiple<dropped>(value.hi + value.lo).hi;
}

// x cut toward zero to a multiple of 2^place: a zero with the sign of x where |x| < 2^place.
// Exact in every direction.
template <class T>
VORN_INLINE T cut_to_place(T x, int place) {
  const int dropped = place - last_place_exponent(x);
  if (dropped > Format<T>::fraction_bits) return copy_sign(T{0}, x);
  if (dropped <= 0) return x;
  return from_bits<T>(bits(x) & shift_left(~Bits<T>{0}, dropped));
}

// The head and rest of hi + lo for one rounding into the subnormals: `head` is a multiple of
// 2^place that scales exactly, so that only the rest is rounded. Every direction but toward zero
// rounds the rest as it would the sum; toward zero goes by the sign of the sum, and so there the
// head is the sum itself cut to the place, which leaves the rest that sign. `head` and the sum lie
// within a factor of 2 of hi, or the head is zero, so that hi - head is exact.
template <class T>
VORN_INLINE Pair<T> split_for_one_rounding(Pair<T> value, T head, int place) {
  const Rounding direction = Extended<T> ? x87::rounding() : mxcsr::rounding();
  if (direction == Rounding::toward_zero) [[unlikely]]
    head = cut_to_place(value.hi + value.lo, place);
  return {head, (value.hi - head) + value.lo};
}

// scale(hi + lo) rounded once, for a `scale` that multiplies by a power of two, where the result
// is subnormal but keeps at least the bits of `head`, hi or the sum cut short. The head then lies
// on the result's grid: it scales exactly, the sum of the scaled parts is exact, and only the
// scaling of the rest, hi - head (exact) plus lo, rounds. So it rounds as the sum would, except
// that the bits of lo that the rest cannot hold are lost, that a sum midway between two results
// may go to the odd one, and that toward zero, where the rest has the other sign than the head,
// the result may lie a place away from zero.
template <class T, class Scale>
VORN_INLINE T scaled_once(Pair<T> value, T head, Scale scale) {
  return scale(head) + scale((value.hi - head) + value.lo);
}

// The same where the caller knows the result's grid, 2^place before scaling: toward zero too it
// rounds as the sum would.
template <class T, class Scale>
VORN_INLINE T scaled_once(Pair<T> value, T head, int place, Scale scale) {
  const auto [kept, rest] = split_for_one_rounding(value, head, place);
  return scale(kept) + scale(rest);
}

// (hi + lo) * 2^-scale rounded once, for a pair magnified by 2^scale: where the result is below the
// normal numbers, hi cut on its grid is the head. The flags are the caller's.
template <int scale, class T>
VORN_INLINE T scaled_down_once(Pair<T> value) {
  constexpr T down = pow2<T>(-scale);
  const T sum = value.hi + value.lo;
  if (!magnitude_below<min_normal<T> / down>(sum)) return sum * down;
  constexpr int place = Format<T>::min_subnormal_exponent + scale;
  return scaled_once(value, cut_to_place(value.hi, place), place,
                     [](T part) { return part * down; });
}

// The same with the head cut by `cut`.
template <Cut cut, int dropped, class T, class Scale>
VORN_INLINE T scaled_once(Pair<T> value, Scale scale) {
  return scaled_once(value, short_head<cut, dropped>(value), scale);
}

}  // namespace vorn::fp
