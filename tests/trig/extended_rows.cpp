/*
 * Rows for the long double sine, cosine, tangent and cotangent, of radians and of degrees, each
 * joining a name and signature to an MPFR reference, the regions its arguments come from and the
 * error bounds. Some regions are plain ranges; the others are functions that draw one argument at
 * a time from a Random, aimed at zeros, poles, nodes and changes of binade. The five radian rows
 * share one list of regions, while the degree rows build theirs by a call. The lists are
 * namespace-scope objects that the rows use during initialisation, so they must stay defined above
 * the rows.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

constexpr long double min_normal = fp::min_normal<long double>;

// The arguments nearest to the zeros and poles, in each range of the reduction.
Reals nearest_to_quadrants(Random& random) {
  // The limit is drawn as a power of two first, so small multiples come up as often as large ones:
  // an exponent of 3 allows 1 to 8 times pi/2, an exponent of 40 up to 2^40 times.
  return {pi() / (random.coin() ? 2 : -2) * random.between(1, 1L << random.between(1, 40))};
}

Reals beside_a_node(Random& random) {
  return {beside(pi() / 64 * random.between(1, 64)).draw<long double>(random)};
}

Reals beside_right_angles(Random& random) {
  // The offset is at most about 1 in size and can be lost when the sum is rounded to long double:
  // near 90 * 2^30 the spacing is 2^-27, so smaller offsets give the multiple itself or a
  // neighbour.
  return {(random.coin() ? 90 : -90) * random.between(1, 1L << random.between(1, 30)) +
          signed_binades(0x1p-60, 1).draw<long double>(random)};
}

// Beside the arguments whose sine, cosine or tangent is +-1/2 or +-1, where the result's binade
// changes: in radians and in degrees.
Reals beside_simple_radians(Random& random) {
  // The division by 12 must be done in Real, since in integers it would give 0. With 1 and 2
  // drawn, the point is 7 pi/6, whose sine is -1/2.
  const Real point = pi() * (random.between(-4, 4) + Real(random.between(2, 4)) / 12);
  // The distance is relative to the point, from 1/16 of it down to 2^-66, which is finer than the
  // 64 bits of a long double. The point itself cannot be zero.
  return {point + scaled(point * (2 * random.fraction() - 1), -random.between(4, 66))};
}

Reals beside_simple_degrees(Random& random) {
  // With 1, the minus sign and 4 drawn, the point is 180 - 60 = 120 degrees, whose cosine is -1/2.
  const Real point =
      180 * random.between(-4, 4) + (random.coin() ? 15 : -15) * random.between(2, 4);
  return {point + scaled(point * (2 * random.fraction() - 1), -random.between(4, 66))};
}

const std::vector<Region> radian_regions = {
    uniform(-10, 10),
    all_finite(),
    signed_binades(0x1p-14, 0x1p-3),
    signed_binades(0x1p-80, 0x1p-14),
    signed_binades(1, 0x1p70),
    beside(pi() / 4),
    beside(pi() / 2),
    beside(0x1p-75),
    beside(0x1p-19),
    beside(0x1p-12),
    beside(0x1p-11),
    beside(0x1p-10),
    beside(0x1p-6),
    beside(0x1p-5),
    beside(0x1p17),
    beside(0x1p30),
    nearest_to_quadrants,
    beside_a_node,
    beside_simple_radians,
};

// In the lowest binades, some results are rounded twice.
std::vector<Region> degree_regions(double tiny_allowance = 0) {
  // The cut at 2^7 times the smallest normal follows from the slope at zero: the sine of x degrees
  // is about x/57.3, so at the cut it is still some 2.2 times the smallest normal, and well below
  // it becomes subnormal. The allowance belongs to the region below the cut alone, so a region
  // that reaches across the cut, such as all_finite(), would draw tiny arguments without it.
  return {uniform(-400, 400),
          signed_binades(0x1p-70, 0x1p80),
          signed_binades(scaled(min_normal, 7), fp::max_finite<long double>),
          beside(45),
          beside(0x1p63),
          beside(0x1p-65),
          beside(0x1p-5600L),
          beside(0x1p-16350L),
          beside_right_angles,
          beside_simple_degrees,
          Region(signed_binades(0, scaled(min_normal, 7))).allowing(tiny_allowance)};
}

// MPFR takes the number of units in a full turn as the last argument, so 30 gives exactly 1/2 and
// no rounded pi/180 enters the reference.
Real sin_of_degrees(const Real& x) { return compute(mpfr_sinu, x, 360UL); }
Real cos_of_degrees(const Real& x) { return compute(mpfr_cosu, x, 360UL); }
Real tan_of_degrees(const Real& x) { return compute(mpfr_tanu, x, 360UL); }
Real cot_of_degrees(const Real& x) { return 1 / tan_of_degrees(x); }

using Unary = long double(long double);
using Both = void(long double, long double*, long double*);

// Whole degrees can have exact results, such as 1 for the tangent of 45, and +-3600 spans ten
// turns each way. The radian rows have no such list, because these functions are irrational at
// every nonzero rational argument.
const Rows rows = {
    {.name = "sinl",
     .signature = signature<Unary>(),
     .reference = mpfr_sin,
     .regions = radian_regions,
     .bound = 0.505,
     .directed_bound = 1.01,
     .range = {-1, 1}},
    {.name = "cosl",
     .signature = signature<Unary>(),
     .reference = mpfr_cos,
     .regions = radian_regions,
     .bound = 0.505,
     .directed_bound = 1.01,
     .range = {-1, 1}},
    {.name = "sincosl",
     .signature = signature<Both>(),
     .reference =
         [](const Reals& x) { return Reals{compute(mpfr_sin, x[0]), compute(mpfr_cos, x[0])}; },
     .regions = radian_regions,
     .bound = 0.505,
     .directed_bound = 1.01,
     .range = {-1, 1}},
    {.name = "tanl",
     .signature = signature<Unary>(),
     .reference = mpfr_tan,
     .regions = radian_regions,
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "cotl",
     .signature = signature<Unary>(),
     .reference = mpfr_cot,
     .regions = radian_regions,
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "sindl",
     .signature = signature<Unary>(),
     .reference = sin_of_degrees,
     .regions = degree_regions(),
     .bound = 0.52,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "cosdl",
     .signature = signature<Unary>(),
     .reference = cos_of_degrees,
     .regions = degree_regions(),
     .bound = 0.52,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "sincosdl",
     .signature = signature<Both>(),
     .reference = [](const Reals& x) { return Reals{sin_of_degrees(x[0]), cos_of_degrees(x[0])}; },
     .regions = degree_regions(),
     .bound = 0.52,
     .directed_bound = 1.02,
     .range = {-1, 1},
     .exact = {integers(-3600, 3600)}},
    {.name = "tandl",
     .signature = signature<Unary>(),
     .reference = tan_of_degrees,
     .regions = degree_regions(0.76),
     .bound = 0.52,
     .directed_bound = 1.02,
     .exact = {integers(-3600, 3600)}},
    {.name = "cotdl",
     .signature = signature<Unary>(),
     .reference = cot_of_degrees,
     .regions = degree_regions(),
     .bound = 0.52,
     .directed_bound = 1.02,
     .exact = {integers(-3600, 3600)}},
};

}  // namespace
}  // namespace vorn::test
