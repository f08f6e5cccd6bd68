// Recognising the arguments whose base-10 logarithm is an integer.
#pragma once

#include "fp/bits.h"

namespace vorn::explog {

// 10^0 to 10^highest, all of which T must hold exactly.
template <class T, int highest>
struct PowersOfTen {
  T values[highest + 1] = {1};

  constexpr PowersOfTen() {
    for (int n = 1; n <= highest; ++n) values[n] = values[n - 1] * 10;
  }
};

// The n from 1 to `highest` with x = 10^n, or 0 if there is none.
template <int highest, class T>
VORN_INLINE int decimal_exponent(const T& x) {
  static constexpr PowersOfTen<T, highest> powers;
  constexpr unsigned highest_e = fp::exponent(powers.values[highest]);
  const unsigned e = fp::exponent(x);
  if (e > highest_e) return 0;
  const int n = e * 1233 / 4096 + 1;  // e * log10 2, rounded up
  return fp::bits(x) == fp::bits(powers.values[n]) ? n : 0;
}

}  // namespace vorn::explog
