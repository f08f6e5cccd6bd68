// Recognising the arguments whose base-10 logarithm is an integer.
#pragma once

#include <array>

#include "fp/bits.h"

namespace vorn::explog {

// 10^0 to 10^highest, all of which T must hold exactly.
template <class T, int highest>
inline constexpr auto powers_of_ten = [] {
  std::array<T, highest + 1> powers = {1};
  for (int n = 1; n <= highest; ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

// The n from 1 to `highest` with x = 10^n, or 0 if there is none.
template <int highest, class T>
VORN_INLINE int decimal_exponent(const T& x) {
  constexpr auto& powers = powers_of_ten<T, highest>;
  constexpr unsigned highest_e = fp::exponent(powers[highest]);
  const unsigned e = fp::exponent(x);
  if (e > highest_e) return 0;
  const int n = e * 1233 / 4096 + 1;  // e * log10 2, rounded up
  return fp::bits(x) == fp::bits(powers[n]) ? n : 0;
}

}  // namespace vorn::explog
