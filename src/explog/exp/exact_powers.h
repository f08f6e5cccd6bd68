// The powers of two and of ten that are exact, for integral arguments. Nothing here raises a flag.
#pragma once

#include <array>
#include <bit>

#include "fp/fp.h"

namespace vorn::explog {

// x if it is an integer with |x| <= limit, and otherwise 0.
template <unsigned limit, class T>
VORN_INLINE int small_integer(const T& x) {
  using Format = fp::Format<T>;
  constexpr int width = std::bit_width(limit);
  constexpr auto one = fp::Bits<T>{1};
  if (fp::bits(x) % (one << (Format::digits - width)) != 0) [[likely]]
    return 0;
  if (!fp::is_normal(x) || fp::exponent(x) < 0 || fp::exponent(x) >= width) return 0;

  const auto significand = fp::fraction(x) | Format::leading_bit;
  const int point = Format::fraction_bits - fp::exponent(x);
  if (significand % (one << point) != 0 || significand >> point > limit) return 0;
  const auto n = static_cast<int>(significand >> point);
  return fp::sign_bit(x) ? -n : n;
}

// 2^n, which may be subnormal.
template <fp::Sse T>
VORN_INLINE T exact_power_of_two(int n) {
  using Format = fp::Format<T>;
  if (n >= Format::min_exponent) return fp::pow2<T>(n);
  return fp::from_bits<T>(Format::min_normal >> (Format::min_exponent - n));
}

// 10^n is exact as long as 5^n fits the significand.
template <class T>
inline constexpr unsigned last_exact_decade = std::same_as<T, float>    ? 10
                                              : std::same_as<T, double> ? 22
                                                                        : 27;

template <class T>
static constexpr auto powers_of_ten = [] {
  std::array<T, last_exact_decade<T> + 1> powers = {1};
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = 10 * powers[n - 1];
  return powers;
}();

}  // namespace vorn::explog
