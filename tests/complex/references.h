// What the rows of the complex functions share: their references and where their arguments lie.
#pragma once

#include "support/complex.h"
#include "support/registry.h"

namespace vorn::test::complex {

// log_b z, from MPC's natural logarithm.
Reals log2_of(const Reals& z);
Reals log10_of(const Reals& z);

// b^z for b = 2 and 10, with all the bits of y ln b.
template <long base>
Reals power_of(const Reals& z);

// The parts of a complex argument, each in [-3, 3]: what the benchmark times.
std::vector<Range> everyday();

// Arguments everywhere in the plane, near both axes, near the unit circle, and of every size.
std::vector<Region> plane(const Real& largest);

// Points whose modulus lies closer to 1 than the rounding of their parts would leave a point of the
// unit circle, in one of the formats.
Reals beside_unit_circle(Random& random);

// The plane, and where the real parts of the logarithms rest on the last bits of x^2 + y^2: beside
// the unit circle, and with one part +-1 and the other small.
std::vector<Region> logarithm_plane(const Real& largest);

// Both sides of the gap of 2^58 between the parts past which the double square root takes the
// smaller part as negligible, which costs up to 2^-6 ulp where the real part is the smaller.
std::vector<Region> square_root_borders(const Real& largest);

// x + iy with x in [-3, 3] and y one of the doubles below 2^17 beside a multiple of pi/2 where
// the kernels' sine or cosine loses most of its relative precision; and the same turned a quarter.
const std::vector<double>& beside_quarter_turns();
Reals beside_quarter_turn(Random& random);
Reals beside_quarter_turn_turned(Random& random);
// The same with y one of the doubles from 2^17 to 2^30 where the loss is largest.
Reals beside_far_quarter_turn(Random& random);
Reals beside_far_quarter_turn_turned(Random& random);

// Beside one of the first 2^25 zeros of cos(y ln b) and sin(y ln b): y = k pi / (2 ln b), k from 1
// to 2^25, to within a relative 2^-4 to 2^-120, the other part in [2^-130, 12], and a quarter
// turn exchanging the two. Each part that the small cosine or sine scales rests on the kernel's
// relative accuracy there, and a tangent's denominator on the cosine's.
Real beside_multiple_of_half_pi(Random& random, const Real& log_of_base);

enum class Turn : uint8_t { none, quarter };

template <class T, int base, Turn turn>
Reals beside_zero_of_circular(Random& random) {
  static const Real log_of_base = base == 2    ? compute(mpfr_const_log2)
                                  : base == 10 ? compute(mpfr_log, Real(10))
                                               : Real(1);
  const Real y = beside_multiple_of_half_pi(random, log_of_base);
  const Real x = signed_binades(0x1p-130, 12).draw(random, kind_of<T>);
  return turn == Turn::quarter ? Reals{y, x} : Reals{x, y};
}

// The row of a function of one complex argument, timed on everyday arguments.
template <class Z>
Function unary_row(const std::string& name, const std::string& variants,
                   int (*reference)(mpc_ptr, mpc_srcptr, mpc_rnd_t), std::vector<Region> regions,
                   double bound, double directed_bound) {
  return {.name = name,
          .signature = signature<Z(Z)>(),
          .variants = variants,
          .reference = reference,
          .regions = std::move(regions),
          .bound = bound,
          .directed_bound = directed_bound,
          .timed = everyday()};
}

}  // namespace vorn::test::complex
