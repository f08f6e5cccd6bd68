#include "quad/engine_rounding.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

// Squares of binary128 numbers' midpoints, rounded: their roots are the hardest to round.
Reals near_a_tie(Random& random) {
  const Real root = scaled(static_cast<Quad>(1 + random.fraction()), random.between(-99, 99));
  const Real midpoint = root + scaled(1, root.exponent() - 113);
  return {midpoint * midpoint};
}

// Squares of numbers just above a power of two, rounded: their roots lie within 2^-30 ulp below a
// binary128 number, where only the direction decides.
Reals near_a_number(Random& random) {
  const Real root =
      scaled(1, random.between(-99, 99)) * (1 + scaled(random.between(1, 1L << 40), -112));
  return {root * root};
}

// x is a whole number of halves of y.
Reals whole_halves(Random& random) {
  const Real y = scaled(random.between(1, 1 << 20), random.between(-16494, 16000));
  return {scaled(y * random.between(-(1L << 40), 1L << 40), -1), y};
}

// Any base, with an exponent that keeps the power near the range.
Reals finite_power(Random& random) {
  const Real x = random.coin() ? all_positive().draw<Quad>(random)
                               : 1 + scaled(random.fraction() - 0.5, -random.between(0, 100));
  const Real base = static_cast<Quad>(x);
  return {base, (33000 * random.fraction() - 16550) / compute(mpfr_log2, base)};
}

// x^y as e^(y ln x): a NaN for a NaN base, every negative base, 0^0, inf^0 and -0 to a power that
// is not positive.
Real power_through_logarithm(const Real& x, const Real& y) {
  const bool negative = x.is_nan() || (x.sign_bit() && !x.is_zero());
  const bool open = (x.is_zero() || x.is_infinite()) && y.is_zero();
  const bool negative_zero_below = x.is_zero() && x.sign_bit() && !y.is_nan() && y <= 0;
  if (!negative && !open && !negative_zero_below) return compute(mpfr_pow, x, y);
  Real nan;
  mpfr_set_nan(nan.get());
  return nan;
}

Reals remainder_and_quotient(const Reals& in) {
  Real remainder;
  long quotient = 0;
  mpfr_remquo(remainder.get(), &quotient, in[0].get(), in[1].get(), MPFR_RNDN);
  return {remainder, quotient % (1 << 30)};
}

const std::vector<Region> divisions = {
    {uniform(-1000, 1000), uniform(0.5, 10)},           {all_finite(), all_finite()},
    {signed_binades(1, 0x1p140), signed_binades(1, 4)}, {beside(2), beside(1)},
    {binades(0, 0x1p-16380L), binades(0, 0x1p-16380L)}, whole_halves};
const std::vector<Range> timed_divisions = {uniform(-1000, 1000), uniform(0.5, 10)};

// The engine rounds to nearest in every direction, so both bounds are the same, but for the square
// root, which rounds in the caller's.
const Rows rows = {
    {.name = "__sqrtq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_sqrt,
     .regions = {uniform(0.01, 100), all_positive(), beside(1), beside(2), near_a_tie,
                 near_a_number},
     .timed = {uniform(0.01, 100)}},
    {.name = "__rsqrtq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_rec_sqrt,
     .regions = {uniform(0.01, 100), all_positive(), beside(1), beside(2)},
     .bound = 0.501,
     .directed_bound = 1.001,
     .timed = {uniform(0.01, 100)},
     .exceptions = engine_rounding},
    {.name = "__nintq",
     .signature = signature<Quad(Quad)>(),
     .reference = mpfr_rint_round,
     .regions = {uniform(-1000, 1000), signed_binades(0x1p-130, 0x1p130), beside(0.5), beside(-2.5),
                 beside(0x1p64), beside(0x1p112)},
     .timed = {uniform(-1000, 1000)}},
    {.name = "__fmodq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = mpfr_fmod,
     .regions = divisions,
     .timed = timed_divisions},
    {.name = "__remainderq",
     .signature = signature<Quad(Quad, Quad)>(),
     .variants = "__dremq",
     .reference = mpfr_remainder,
     .regions = divisions,
     .timed = timed_divisions},
    {.name = "__remquoq",
     .signature = signature<Quad(Quad, Quad, int*)>(),
     .reference = remainder_and_quotient,
     .regions = divisions,
     .timed = timed_divisions},
    {.name = "__powiq",
     .signature = signature<Quad(Quad, int)>(),
     .variants = "__powi_eq",
     .reference = mpfr_pow,
     .regions = {{uniform(-10, 10), integers(-30, 30)},
                 {all_finite(), integers(-3, 3)},
                 // Each truncated product of the 128-bit powering can fall up to three units short,
                 // and the shortfalls add up, weighted by the share of n that each step carries.
                 Region{uniform(0.999, 1.001), integers(-(1 << 20), 1 << 20)}.allowing(600)},
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(0.01, 100), integers(-10, 10)},
     .exceptions = engine_rounding_below_normal},
    {.name = "__pow_eq",
     .signature = signature<Quad(Quad, Quad)>(),
     .reference = power_through_logarithm,
     .regions = {{uniform(0.01, 100), uniform(-10, 10)},
                 {all_positive(), all_finite()},
                 {uniform(0.5, 2), integers(-20, 20)},
                 // The logarithm's tail is largest here, and y magnifies its truncations.
                 Region{beside(0.70710678118654752L), uniform(-33000, 33000)}.allowing(0.8),
                 Region(finite_power).allowing(0.65)},
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = {uniform(0.01, 100), uniform(-10, 10)},
     .exceptions = engine_rounding_below_normal},
};

}  // namespace
}  // namespace vorn::test
