// Numbers and pairs that carry a power of two beside them, so that a result overflows or
// underflows only where its own value does.
#pragma once

#include "fp/pair.h"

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

// The same with the head cut by `cut`.
template <Cut cut, int dropped, class T, class Scale>
VORN_INLINE T scaled_once(Pair<T> value, Scale scale) {
  return scaled_once(value, short_head<cut, dropped>(value), scale);
}

}  // namespace vorn::fp
