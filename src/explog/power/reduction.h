// What the powers in float and double share. All of them take x^y as 2^(y * log2 x), where
//
//   log2 x = e + log2(c/r) + log2(1 + v/c),  for x = 2^e * m and v = m * r - c.
//
// r is a short reciprocal of m from a table, or the exact product of three. It carries a factor c
// close to log2 e, so that the last logarithm is v itself and a small correction.
#pragma once

#include <bit>

#include "fp/fp.h"

namespace vorn::explog {

template <class T>
struct Reciprocal {
  T r;
  fp::Pair<T> log2;  // what multiplying by r takes away from the logarithm
};

// The field of x's encoding that starts at `lowest_bit`, rounded to a number from 0 to `steps`.
template <int lowest_bit, unsigned steps, class T>
VORN_INLINE unsigned rounded_field(T x) {
  return (static_cast<unsigned>(fp::bits(x) >> lowest_bit) % (2 * steps) + 1) / 2;
}

// The fraction of x, rounded to a number of steps.
template <unsigned steps, class T>
VORN_INLINE unsigned nearest_step(T x) {
  return rounded_field<fp::Format<T>::fraction_bits - std::bit_width(steps), steps>(x);
}

// The exponent of a positive x, and one more if its significand rounds to 1.5 or above. The tables
// make up for that, and so nothing cancels just below 1.
template <unsigned steps, class T>
VORN_INLINE int nearest_exponent(T x) {
  constexpr T lowest = T{0.75} - T{0.25} / steps;
  const std::make_signed_t<fp::Bits<T>> distance = fp::bits(x) - fp::bits(lowest);
  return static_cast<int>(distance >> fp::Format<T>::exponent_shift);
}

// The first stage reads the leading bits of the significand. Each later one reads the bits in which
// the product so far differs from 1; below 1 they select the upper half of its table.
template <class T>
struct Stages {
  int e;
  T m;
  T r;        // the product of the three reciprocals, which is exact
  T product;  // m * r, rounded after each factor
  fp::Pair<T> first, second, third;
};

template <int second_bit, int third_bit, class T, unsigned rows1, unsigned rows2, unsigned rows3>
VORN_INLINE Stages<T> reduce_in_stages(T x, const Reciprocal<T> (&table1)[rows1],
                                       const Reciprocal<T> (&table2)[rows2],
                                       const Reciprocal<T> (&table3)[rows3]) {
  const T m = fp::with_exponent(x, 0);
  const auto& first = table1[nearest_step<rows1 - 1>(x)];
  const T once = m * first.r;
  const auto& second = table2[rounded_field<second_bit, rows2 - 1>(once)];
  const T twice = once * second.r;
  const auto& third = table3[rounded_field<third_bit, rows3 - 1>(twice)];
  return {.e = nearest_exponent<rows1 - 1>(x),
          .m = m,
          .r = first.r * second.r * third.r,
          .product = twice * third.r,
          .first = first.log2,
          .second = second.log2,
          .third = third.log2};
}

// The halves of two doubles multiply exactly, but for the two low ones.
VORN_INLINE fp::Pair<double> cut_in_half(double x) { return fp::split_by_clearing<27>(x); }

// z = steps / per_unit + rest, with the steps rounded in the caller's direction.
template <class T>
struct InSteps {
  int32_t steps;
  T rounded;
  T rest;
};

template <int per_unit, class T>
VORN_INLINE InSteps<T> in_steps(T z) {
  constexpr T shifter = fp::shifter<T> / per_unit;
  const T shifted = z + shifter;
  const T rounded = shifted - shifter;
  return {static_cast<int32_t>(fp::bits(shifted) - fp::bits(shifter)), rounded, z - rounded};
}

// The c of the double tables, and (log2(1 + v/c) - v) / v for it.
inline constexpr double short_log2_e = 0x1.715474p0;
inline constexpr double short_log2_series[] = {0x1.9c3a6966457eep-24, -0x1.62e4346694107p-2,
                                               0x1.47fd462b3b816p-3, -0x1.550472a8bb463p-4};

// (2^z - 1) / z by Taylor's series, in two roundings that differ in a last place or two.
inline constexpr double exp2_taylor[] = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58fp-3,
                                         0x1.c6b08d704a0cp-5, 0x1.3b2ab6fba4e77p-7,
                                         0x1.5d87fe78a6731p-10};
inline constexpr double exp2_taylor_cut[] = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58ep-3,
                                             0x1.c6b08d704a0bfp-5, 0x1.3b2ab6fba4e77p-7,
                                             0x1.5d87fe78a6731p-10};

}  // namespace vorn::explog
