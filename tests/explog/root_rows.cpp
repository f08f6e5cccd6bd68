/*
 * Describes how square roots and their reciprocals, cube roots, lengths of two legs and the powers
 * 2/3 and 3/2 are tested in the formats that have them. The rows name a function, its reference
 * and the regions to draw from, with bounds in ulps where a function has its own, and some add
 * arguments whose results are exact. The generators and references above a table supply what its
 * rows need beyond the common ranges and MPFR functions. Much of the choice of regions follows
 * from where a square, a cube or the result leaves the range of the format.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

// Defined ahead of the tables that copy it, since objects of one file are initialised in the order
// of their definitions.
const Range everyday = uniform(0.01, 100);

// +-2^(3j) from 2^low to 2^high, for low < 0 < high: the arguments whose cube root and power 2/3
// are powers of two.
template <int low, int high>
Reals signed_cubes_of_powers_of_two(Random& random) {
  // Integer division drops the fraction towards zero, so the exponent stays within the limits:
  // -149 / 3 is -49, and the smallest float drawn is 2^-147, with the cube root 2^-49 and the
  // power 2^-98.
  const Real x = scaled(1, 3 * random.between(low / 3, high / 3));
  return {random.coin() ? x : -x};
}

// A power of two and a zero, in either order, whose length is the power.
const std::vector<Region> leg_and_zero = {{signed_powers_of_two(0, Real("inf")), integers(0, 0)},
                                          {integers(0, 0), signed_powers_of_two(0, Real("inf"))}};

// The three sqrt rows set no bounds and so take the defaults of a row, while the reciprocal roots
// have their own. An even power of two has an exact reciprocal root, as 2^(2j) gives 2^-j.
const Rows square_roots = {
    {.name = "sqrt",
     .signature = signature<double(double)>(),
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "sqrtf",
     .signature = signature<float(float)>(),
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "sqrtl",
     .signature = signature<long double(long double)>(),
     .variants = "ex __libm_square_root_x87",
     .reference = mpfr_sqrt,
     .regions = {everyday, all_finite()},
     .timed = {everyday}},
    {.name = "invsqrt",
     .signature = signature<double(double)>(),
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1)},
     .bound = 0.502,
     .directed_bound = 1.01,
     .timed = {everyday},
     .exact = {powers_of_two(0, Real("inf"))}},
    {.name = "invsqrtf",
     .signature = signature<float(float)>(),
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1)},
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = {everyday},
     .exact = {powers_of_two(0, Real("inf"))}},
    {.name = "invsqrtl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_rec_sqrt,
     .regions = {everyday, all_finite(), beside(1), beside(0x1p-8192L), beside(0x1p8192L)},
     .bound = 0.501,
     .directed_bound = 1.01,
     .timed = {everyday},
     .exact = {powers_of_two(0, Real("inf"))}},
};

// The regions that start at 0 end at four times the smallest normal number, 2^-1020 for double, so
// they take in the subnormal arguments and the first normal binades. The results stay normal even
// there, as the cube root of 2^-1074 is 2^-358, and the regions need no wider bound.
const Rows cube_roots = {
    {.name = "cbrt",
     .signature = signature<double(double)>(),
     .reference = mpfr_cbrt,
     .regions = {everyday, all_finite(), signed_binades(0, 0x1p-1020), beside(1)},
     .bound = 0.53,
     .directed_bound = 1.1,
     .timed = {everyday},
     .exact = {signed_cubes_of_powers_of_two<-1074, 1023>}},
    {.name = "cbrtf",
     .signature = signature<float(float)>(),
     .reference = mpfr_cbrt,
     .regions = {everyday, all_finite(), signed_binades(0, 0x1p-124), beside(1)},
     .bound = 0.53,
     .directed_bound = 1.1,
     .timed = {everyday},
     .exact = {signed_cubes_of_powers_of_two<-149, 127>}},
    {.name = "cbrtl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_cbrt,
     .regions = {everyday, all_finite(), signed_binades(0, 0x1p-16380L), beside(1)},
     .bound = 0.505,
     .directed_bound = 1.1,
     .timed = {everyday},
     .exact = {signed_cubes_of_powers_of_two<-16445, 16383>}},
};

// Operands within 2^70 of each other, the larger anywhere in 2^low to 2^high.
template <int low, int high>
Reals comparable(Random& random) {
  // The exponent stops at high - 1 because the factor 1 + fraction goes up to 2, which keeps the
  // larger operand below 2^high.
  const Real large = scaled(1 + random.fraction(), random.between(low, high - 1));
  // Half of the draws apply no further scaling, and the others go up to 70 binades lower. At r
  // binades apart the smaller operand lengthens the result by about 2^-(2r + 1) of itself, so the
  // draws pass the point where it stops mattering: for double that is near r = 27.
  const Real small = scaled(large * random.fraction(), random.coin() ? 0 : -random.between(0, 70));
  // The length depends neither on the order of the operands nor on their signs, so both orders are
  // drawn, one of them with a negative operand.
  return random.coin() ? Reals{large, -small} : Reals{small, large};
}

// Regions at both ends of the range hold operands whose squares would overflow or vanish in the
// format, and in the topmost ones the length itself can pass the largest number. The regions
// around 32 and 64 binades straddle a change of method: at 32 the true length exceeds the larger
// operand by about 2^-65 of it, far below half an ulp of a double.
const Rows distances = {
    {.name = "hypot",
     .signature = signature<double(double, double)>(),
     .reference = mpfr_hypot,
     .regions = {{uniform(-10, 10), uniform(-10, 10)},
                 {all_finite(), all_finite()},
                 comparable<-1022, 1024>,
                 comparable<1022, 1024>,
                 comparable<-1022, -952>,
                 Region(comparable<-1074, -1022>).allowing(0.76, "e7"),
                 // Past 32 binades between the operands the larger is taken for the root.
                 apart(binades(0x1p-900, 0x1p1000), 31, 33)},
     .bound = 0.502,
     .directed_bound = 1.01,
     .exact = leg_and_zero},
    {.name = "hypotf",
     .signature = signature<float(float, float)>(),
     .reference = mpfr_hypot,
     .regions = {{uniform(-10, 10), uniform(-10, 10)},
                 {all_finite(), all_finite()},
                 comparable<-126, 128>,
                 comparable<126, 128>,
                 comparable<-126, -56>,
                 Region(comparable<-149, -126>)},
     .bound = 0.501,
     .directed_bound = 1.01,
     .exact = leg_and_zero},
    {.name = "hypotl",
     .signature = signature<long double(long double, long double)>(),
     .reference = mpfr_hypot,
     .regions = {{uniform(-10, 10), uniform(-10, 10)},
                 {all_finite(), all_finite()},
                 comparable<-16382, 16384>,
                 comparable<16382, 16384>,
                 comparable<-16382, -16312>,
                 Region(comparable<-16445, -16382>).allowing(0.76),
                 // Past 64 binades between the operands the root is taken as their sum.
                 apart(binades(0x1p-16000L, 0x1p16000L), 63, 66)},
     .bound = 0.502,
     .directed_bound = 1.01,
     .exact = leg_and_zero},
};

// The square of a double can reach 2^2048, which a Real still holds. Squaring first also gives x
// and -x the same result, so arguments of both signs can be drawn.
Real two_thirds_power(const Real& x) { return compute(mpfr_cbrt, x * x); }
// A negative x has a negative cube, whose square root is NaN, so the reference has no value there.
Real three_halves_power(const Real& x) { return compute(mpfr_sqrt, x * x * x); }

// The power 2/3 of a finite number stays well inside the range, so its rows draw from all of it.
// The power 3/2 does not: for double it overflows from 2^(682 2/3) and falls below the smallest
// normal number under 2^(-681 1/3), which is why regions end or crowd near 2^683 and 2^-681. Float
// has the same turns near 2^(85 1/3) and 2^-84. Below them the result has fewer digits, and the
// last region of each such row has a wider bound.
const Rows fractional_powers = {
    {.name = "pow2o3",
     .signature = signature<double(double)>(),
     .reference = two_thirds_power,
     .regions = {everyday, all_finite(), signed_binades(0, 0x1p-1020), beside(1)},
     .bound = 0.53,
     .directed_bound = 1.1,
     .timed = {everyday}},
    // 0.5300 at 0x1.101f42p10, the worst of every float.
    {.name = "pow2o3f",
     .signature = signature<float(float)>(),
     .reference = two_thirds_power,
     .regions = {everyday, all_finite(), signed_binades(0, 0x1p-124), beside(1)},
     .bound = 0.535,
     .directed_bound = 1.1,
     .timed = {everyday},
     .exact = {signed_cubes_of_powers_of_two<-149, 127>}},
    {.name = "pow3o2",
     .signature = signature<double(double)>(),
     .reference = three_halves_power,
     .regions = {everyday, binades(0x1p-681, 0x1p700), binades(0x1p-681, 0x1p-640),
                 binades(0x1p680, 0x1p683), beside(1),
                 Region(binades(0x1p-720, 0x1p-681)).allowing(0.998)},
     .bound = 0.59,
     .directed_bound = 1.13,
     .timed = {everyday},
     .exact = {powers_of_two(0, Real("inf"))}},
    {.name = "pow3o2f",
     .signature = signature<float(float)>(),
     .reference = three_halves_power,
     .regions = {everyday, binades(0x1p-84, 0x1p90), binades(0x1p-84, 0x1p-66),
                 binades(0x1p83, 0x1p86), beside(1),
                 Region(binades(0x1p-103, 0x1p-84)).allowing(0.8)},
     .bound = 0.56,
     .directed_bound = 1.1,
     .timed = {everyday},
     .exact = {powers_of_two(0, Real("inf"))}},
};

}  // namespace
}  // namespace vorn::test
