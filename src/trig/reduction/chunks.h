// The product of a huge x with 4/pi, modulo 8, in floating-point arithmetic.
//
// 4/pi is cut into chunks, and x into two halves, so short that every product of a half with a
// chunk is exact. Leading chunks, whose products are multiples of 8, are skipped. The next ones are
// summed with their rounding errors, and the integer part is taken out as soon as it is known, so
// that the fraction keeps its accuracy however many bits cancel.
//
// Nothing here depends on the value 4/pi: a table of 4c/pi reduces the angle c * x.
#pragma once

#include "fp/fp.h"

namespace vorn::trig {

// A count of octants or quadrants, and what is left of the angle.
template <class Remainder>
struct Reduced {
  int count;
  Remainder remainder;
};

// The form in which the exported reductions answer.
VORN_INLINE int store(double out[2], const Reduced<fp::Pair<double>>& reduced) {
  out[0] = reduced.remainder.hi;
  out[1] = reduced.remainder.lo;
  return reduced.count;
}

// The count's low bits, wrapping if they must.
VORN_INLINE int count_from(int64_t whole, int offset) { return static_cast<int>(whole + offset); }

// floor(x) for 0 <= x < 2^(digits - 1), and 0 for an infinity or a NaN. It raises no flag, and
// spares the x87 the two changes of mode that a cast needs.
template <class T>
VORN_INLINE int64_t whole_part(T x) {
  using Format = fp::Format<T>;
  const auto significand = static_cast<uint64_t>(fp::fraction(x) | Format::leading_bit);
  return static_cast<int64_t>(
      fp::shift_right(significand, Format::fraction_bits - fp::exponent(x)));
}

// sum.hi += term, with the rounding error gathered in sum.lo.
template <class T>
VORN_INLINE void accumulate(fp::Pair<T>& sum, T term) {
  const auto [rounded, error] = fp::fast_two_sum(sum.hi, term);
  sum = {rounded, sum.lo + error};
}

// The exact products of x with a run of chunks. low(i) and high(i) are of about the same size.
template <class T>
struct ChunkProducts {
  fp::Pair<T> x;
  const T* chunks;

  VORN_INLINE T low(int i) const { return x.lo * chunks[i]; }
  VORN_INLINE T high(int i) const { return x.hi * chunks[i + 1]; }

  // Takes the first pair of products off the run, and returns the `kept` low bits of their sum and
  // its rounding error. The other bits must be multiples of 8.
  VORN_INLINE fp::Pair<T> take_leading(int kept) {
    const auto [sum, error] = fp::fast_two_sum(low(0), high(0));
    ++chunks;
    const T turns = fp::from_bits<T>(fp::bits(sum + error) >> kept << kept);
    return {sum - turns, error};
  }
};

// sum + products = count - offset + count % 2 + remainder (mod 8). Reads eight chunks. The head of
// the remainder has half the format's bits.
template <class T>
VORN_INLINE Reduced<fp::Pair<T>> count_octants(const ChunkProducts<T>& products, fp::Pair<T> sum,
                                               int offset) {
  accumulate(sum, products.low(0));
  accumulate(sum, products.high(0));
  const int64_t whole = whole_part(((sum.hi + sum.lo) + products.low(1)) + products.high(1));
  const int count = count_from(whole, offset);

  fp::Pair<T> rest = fp::fast_two_sum(sum.hi - static_cast<T>(whole), sum.lo);
  rest.hi -= static_cast<T>(count & 1);
  for (int i = 1; i <= 3; ++i) {
    accumulate(rest, products.low(i));
    accumulate(rest, products.high(i));
  }
  for (int i = 4; i <= 5; ++i) accumulate(rest, products.low(i) + products.high(i));

  const T last = products.low(6) + products.high(6);
  const T head = fp::split_by_multiple<fp::Format<T>::digits / 2>(last + rest.hi).hi;
  return {count, {head, rest.lo + ((rest.hi - head) + last)}};
}

// octants * size as an unevaluated sum. The product of the two heads must be exact.
template <class T>
VORN_INLINE fp::Pair<T> octants_to_angle(fp::Pair<T> octants, fp::Pair<double> size) {
  return {octants.hi * size.hi, size.hi * octants.lo + (octants.lo + octants.hi) * size.lo};
}

// A table for double holds a 0 and then chunks of 25 bits, times 2^200 so that none underflows.
// These are the products of |x| >= 2^29 with those from `first` on.
VORN_INLINE ChunkProducts<double> products_from(const double* first, double x) {
  return {fp::split_by_clearing<27>(fp::add_to_exponent(fp::abs(x), -200)), first};
}

// The octants in |x| >= 2^29.
VORN_INLINE Reduced<fp::Pair<double>> count_octants(const double (&table)[50], double x,
                                                    int offset) {
  const int excess = fp::exponent(x) - 30;
  ChunkProducts products = products_from(&table[excess / 25], x);
  const fp::Pair leading = products.take_leading(37 - excess % 25);
  return count_octants(products, leading, offset);
}

// A table for long double holds a 0 and then chunks of 31 bits, times 2^217. These are the octants
// in |x| >= 2^30. One more chunk is skipped every 31 binades from 2^origin on.
template <int origin>
VORN_INLINE Reduced<fp::Pair<long double>> count_octants(const long double (&table)[537],
                                                         const long double& x, int offset) {
  const int excess = fp::exponent(x) - origin;
  ChunkProducts<long double> products{fp::split_by_clearing<32>(fp::abs(x) * 0x1p-217),
                                      &table[excess / 31]};
  fp::Pair<long double> leading{0, 0};
  if (excess % 31 >= 17) leading = products.take_leading(24);
  return count_octants(products, leading, offset);
}

}  // namespace vorn::trig
