// What the entries for arguments of any size share: |x| = count * pi/2 + r, with the remainder r as
// one number of a wider format, and polynomials over the whole of |r| <= pi/4.
//
// An infinity or a NaN needs no test: the reduction turns it into a NaN.
#pragma once

#include "fp/fp.h"
#include "trig/reduction/chunks.h"
#include "trig/reduction/reduction.h"

namespace vorn::trig {

// Three pieces of pi/4 serve below `three_piece_limit`. The x87 must be at 64-bit precision.
template <double three_piece_limit>
Reduced<long double> reduce_double(double x) {
  const double a = fp::abs(x);
  if (!fp::magnitude_below<0x1p30>(a)) {
    double remainder[2];
    const int octants = __libm_reduce_pi04l(a, 0, remainder);
    return {((octants & 7) + 1) / 2, static_cast<long double>(remainder[0]) + remainder[1]};
  }

  constexpr double four_over_pi = 0x1.45f306dc9c883p0;
  constexpr double three[] = {0x1.921fb54443p-1, -0x1.73dcb3b39ap-44, 0x1.45c06e0e68948p-87};
  constexpr double four[] = {0x1.921fb544p-1, 0x1.0b4611a6p-35, 0x1.3198a2ep-70,
                             0x1.b839a252049c1p-105};
  const int quadrants = (static_cast<int>(a * four_over_pi) + 1) / 2;
  const long double n = 2 * quadrants;
  if (fp::magnitude_below<three_piece_limit>(a))
    return {quadrants, ((a - n * three[0]) - n * three[1]) - n * three[2]};
  return {quadrants, (((a - n * four[0]) - n * four[1]) - n * four[2]) - n * four[3]};
}

inline Reduced<double> reduce_float(float x) {
  double remainder;
  const int octants = __libm_reduce_pi04f(&remainder, fp::abs(x));
  return {octants / 2, remainder};
}

}  // namespace vorn::trig
