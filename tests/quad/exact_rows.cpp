/*
 * Builds the table of functions whose results are exact or a single rounding of an exact value:
 * rounding to integers, scaling, stepping, comparing, classifying and the fused multiply-add.
 * Small builders fill in a row's signature, MPFR reference and argument regions, and
 * with_exceptions attaches the properties in which a group of functions departs from the general
 * rules. The random generators draw their numbers through with_a_run, so its digit patterns govern
 * how often ties, carries and cancellations turn up.
 */
#include <cmath>

#include "support/registry.h"

namespace vorn::test {
namespace {

constexpr Kind quad = kind_of<Quad>;

Real rounded(const Real& x) { return Value::rounded(x, quad).real(); }
// The smallest normal number is 2^-16382, so this range takes in the subnormals and the first
// normal binades. The bound needs its L suffix, since 2^-16380 is zero as a double.
Range lowest_binades() { return signed_binades(0, 0x1p-16380L); }

// A number in [2^exponent, 2^(exponent + 1)) of either sign, whose last bits are a run of zeros or
// of ones. Such numbers make ties, long carries and exact results.
Real with_a_run(Random& random, int64_t exponent) {
  // A mask of the lowest n bits, with n from 0 to 112: n = 3 gives binary 111, and n = 112 covers
  // the whole stored fraction.
  const uint128_t run = (uint128_t{1} << random.between(0, 112)) - 1;
  // 128 random bits less 16 leave the 112 bits of a binary128 fraction, clear of the sign and
  // exponent fields.
  const uint128_t fraction = (uint128_t{random.next()} << 64 | random.next()) >> 16;
  const uint128_t digits = random.coin() ? fraction | run : fraction & ~run;
  // The bits of 1 have an empty fraction, so filling it in gives a number in [1, 2).
  const Real x = fp::from_bits<Quad>(fp::bits(Quad{1}) | digits);
  // Below 2^-16382 the scaled number can have more digits than a subnormal holds. Rounding makes
  // it a Quad again, so the reference and the tested function get the same argument.
  return rounded(scaled(random.coin() ? x : -x, exponent));
}

// With exponent 1, a cleared run of 110 bits and leading fraction bits 01, the draw is 1.25 * 2 =
// 2.5, a tie. Exponents from -2 also give magnitudes below one half, which round to nearest as
// zero.
template <int highest>
Reals near_a_tie(Random& random) {
  return {with_a_run(random, random.between(-2, highest))};
}

// The caller's rounding direction picks the integer here, so 2.5 gives 2 to nearest and 3 upward.
// The other integer references have a fixed rule and use the direction for nothing but fitting the
// result.
Reals in_direction(const Reals& x, mpfr_rnd_t direction) {
  Real y;
  mpfr_rint(y.get(), x[0].get(), direction);
  return {y};
}

// The tie region runs to exponent 114 because from 2^112 on every Quad is an integer and must come
// back unchanged.
template <class Signature = Quad(Quad)>
Function to_integral(const std::string& name, Reference reference) {
  return {.name = name,
          .signature = signature<Signature>(),
          .reference = reference,
          .regions = {uniform(-3, 3), all_finite(), lowest_binades(), near_a_tie<114>},
          .timed = {uniform(-1000, 1000)}};
}

// Arguments stay below 2^63 in magnitude, so that the result fits a 64-bit long: 0x1.fffp62 is
// 2^63 - 2^50, and the tie region ends below 2^62.
Function to_integer(const std::string& name, Reference reference) {
  return {.name = name,
          .signature = signature<long(Quad)>(),
          .reference = reference,
          .regions = {signed_binades(0x1p60, 0x1.fffp62), signed_binades(0, 1), near_a_tie<61>},
          .timed = {uniform(-1000, 1000)}};
}

template <class Signature>
Function of_one(const std::string& name, Reference reference) {
  return {.name = name,
          .signature = signature<Signature>(),
          .reference = reference,
          .regions = {all_finite(), lowest_binades(), beside(1)}};
}

// For 12 this is 3 and significand_of gives 1.5. A subnormal counts by its true leading bit, so
// 2^-16400 has exponent -16400 and not that of the smallest normal number.
Real exponent_of(const Real& x) { return x.exponent(); }
Real significand_of(const Real& x) { return scaled(x, -x.exponent()); }

// The products run from below half the smallest subnormal, 2^-16494, up to the first normal
// binades. The runs of equal bits make many of them ties at the shortened precision.
Reals scaled_to_subnormal(Random& random) {
  return {with_a_run(random, 0), random.between(-16500, -16380)};
}

// A count of 70000 carries even the smallest subnormal past overflow, and -70000 takes the largest
// number to zero. Counts near 16384 with small arguments straddle the overflow threshold, and
// counts up to 120 lift subnormals into the normal range.
template <class Count>
Function scaling(const std::string& name) {
  return {.name = name,
          .signature = signature<Quad(Quad, Count)>(),
          .reference = scaled_by,
          .regions = {{all_finite(), integers(-70000, 70000)},
                      {uniform(-4, 4), integers(16378, 16388)},
                      {lowest_binades(), integers(-120, 120)},
                      scaled_to_subnormal},
          .timed = {uniform(-10, 10), integers(-10, 10)}};
}

// Half of the pairs lie at most one binade apart, where subtraction cancels leading digits. The
// others reach 130 binades, more than the 113 digits of a Quad, so that the smaller number can
// affect the rounding alone.
template <int lowest, int highest>
Reals within_reach(Random& random) {
  const int exponent = random.between(lowest, highest);
  const int distance = random.between(0, random.coin() ? 1 : 130);
  const Real larger = with_a_run(random, exponent);
  const Real smaller = with_a_run(random, exponent - distance);
  return random.coin() ? Reals{larger, smaller} : Reals{smaller, larger};
}

// The last region draws both numbers from the top two binades, where the difference of two numbers
// of opposite sign can overflow.
template <class Signature = Quad(Quad, Quad)>
Function of_two(const std::string& name, Reference reference) {
  return {.name = name,
          .signature = signature<Signature>(),
          .reference = reference,
          .regions = {{all_finite(), all_finite()},
                      {beside(-1), beside(-1)},
                      {lowest_binades(), lowest_binades()},
                      within_reach<0, 0>,
                      within_reach<16382, 16383>}};
}

// x moved toward y by far less than any spacing, and rounded on in that direction.
template <class T>
Real neighbour_of(const Real& x, const Real& y) {
  // Equal arguments return y and not x, which shows for zeros: a step from +0 toward -0 gives -0.
  if (x == y) return y;
  // The nudge is far below 2^-16494, the smallest subnormal Quad. From 1 toward 2, rounding upward
  // then lands on 1 + 2^-112.
  const Real nudged = x + scaled(y > x ? 1 : -1, -20000);
  // The spacing is that of T, the type of the first argument and the result, even where the
  // direction y is a wider type.
  return Value::rounded(nudged, kind_of<T>, y > x ? Rounding::upward : Rounding::downward).real();
}

// T and Target differ for the nexttoward functions, whose direction has a type of its own.
template <class T, class Target>
Function stepping(const std::string& name) {
  return {.name = name,
          .signature = signature<T(T, Target)>(),
          .reference = neighbour_of<T>,
          .regions = {{all_finite(), all_finite()}, {beside(-1), beside(-1)}}};
}

// A product near 2^exponent, and an addend that overlaps it, lies far off or cancels it.
template <int exponent>
Reals fused_terms(Random& random) {
  // For exponent 0, x lies in [1, 2) and y between 2^-2 and 2^2 in magnitude, so the product's
  // magnitude lies between 2^-2 and 2^3.
  const Real x = with_a_run(random, exponent / 2);
  const Real y = with_a_run(random, exponent / 2 + random.between(-2, 1));
  // The cap keeps the addend finite, as 16383 is the largest exponent of a Quad.
  const Real any = with_a_run(random, std::min<int>(exponent + random.between(-300, 130), 16383));
  // Adding the rounded negative product leaves just the product's rounding error, which a
  // multiply-add that rounded twice would lose. Near the top the product can overflow, and then
  // the ordinary addend is used.
  const Real opposite = rounded(-x * y);
  return {x, y, random.coin() && opposite.is_finite() ? opposite : any};
}

// The direction is not passed to compute, yet an exact cancellation such as 2 * 3 - 6 is -0 when
// rounding downward and +0 otherwise, so the sign is settled here.
Reals fused(const Reals& v, mpfr_rnd_t direction) {
  const Real sum = compute(mpfr_fma, v[0], v[1], v[2]);
  return {sum.is_zero() && direction == MPFR_RNDD ? -sum : sum};
}

// MPFR's predicates promise no more than a nonzero value for true, and the test against 0 turns
// that into 1. As a template argument, the relation needs no capture in the lambda.
template <int (*relation)(mpfr_srcptr, mpfr_srcptr)>
Function comparison(const std::string& name) {
  return of_two<int(Quad, Quad)>(
      name, [](const Real& x, const Real& y) { return Real(relation(x.get(), y.get()) != 0); });
}

// The classes of C's fpclassify, and the predicates' answers.
Real class_of(const Real& x) {
  // The order matters: zero also lies below the smallest normal number, so it has to be told apart
  // before the last line.
  if (x.is_nan()) return FP_NAN;
  if (x.is_infinite()) return FP_INFINITE;
  if (x.is_zero()) return FP_ZERO;
  return abs(x) < scaled(1, quad.min_exponent()) ? FP_SUBNORMAL : FP_NORMAL;
}

Real is_finite(const Real& x) { return x.is_finite(); }
// The sign of the infinity is part of the answer: -1 for negative infinity, 1 for positive and 0
// for all else.
Real is_infinite(const Real& x) { return x.is_infinite() ? (x.sign_bit() ? -1 : 1) : 0; }
Real is_nan(const Real& x) { return x.is_nan(); }
Real is_normal(const Real& x) { return class_of(x) == FP_NORMAL; }
// Reading the sign bit, and not comparing with 0, also answers 1 for -0.
Real sign_bit(const Real& x) { return x.sign_bit(); }

Function predicate(const std::string& name, Real (*reference)(const Real&)) {
  return {.name = name,
          .signature = signature<int(Quad)>(),
          .reference = reference,
          .regions = {all_finite(), lowest_binades(), uniform(-3, 3)}};
}

// C raises invalid where the result, an integer, cannot hold the value, a quiet NaN too.
const std::vector<Exception> integer_result = {
    {Property::nans, "", "an integer result raises invalid for every NaN"}};

// Bit operations, the classification and the quiet comparisons read the words alone: they keep a
// signalling NaN as it is and raise nothing.
const std::vector<Exception> quiet_operation = {
    {Property::nans, "",
     "a bit operation, a classification or a quiet comparison raises nothing for any NaN"}};

// IEEE's fused multiply-add, whose overflow shows in its result and its flags alone.
const std::vector<Exception> flags_alone = {
    {Property::overflow_errno, "",
     "a basic operation, whose overflow shows in its result and flags"}};

// The maximum of a quiet NaN and 2 is 2, so a NaN argument need not give a NaN.
const std::vector<Exception> missing_data = {
    {Property::nans, "", "C returns the other argument where one is a NaN"}};

// A step from 0 toward 1 gives 2^-16494 exactly. An exact tiny result normally raises no
// underflow, but C asks for it here.
const std::vector<Exception> stepping_to_zero = {
    {Property::underflow, "", "C raises underflow for a zero or subnormal result"}};

const Rows rows = {
    to_integral("__ceilq", mpfr_rint_ceil),
    to_integral("__floorq", mpfr_rint_floor),
    to_integral("__truncq", mpfr_rint_trunc),
    to_integral("__roundq", mpfr_rint_round),
    to_integral("__rintq", in_direction),
    to_integral("__nearbyintq", in_direction),
    to_integral<Quad(Quad, Quad*)>("__modfq",
                                   [](const Reals& x) {
                                     // The returned value comes first and the one stored through
                                     // the pointer second: -2.5 gives -0.5 and then -2.
                                     return Reals{compute(mpfr_frac, x[0]),
                                                  compute(mpfr_rint_trunc, x[0])};
                                   }),
    with_exceptions(to_integer("__lrintq", in_direction), integer_result),
    with_exceptions(to_integer("__llrintq", in_direction), integer_result),
    with_exceptions(to_integer("__lroundq", mpfr_rint_round), integer_result),
    with_exceptions(to_integer("__llroundq", mpfr_rint_round), integer_result),

    with_exceptions(of_one<int(Quad)>("__ilogbq", exponent_of), integer_result),
    of_one<Quad(Quad)>("__logbq", exponent_of),
    of_one<Quad(Quad)>("__significandq", significand_of),
    of_one<Quad(Quad, int*)>(
        "__frexpq",
        [](const Reals& x) { return Reals{significand_of(x[0]) / 2, exponent_of(x[0]) + 1}; }),
    scaling<int>("__ldexpq"),
    scaling<int>("__scalbnq"),
    scaling<long>("__scalblnq"),
    scaling<Quad>("__scalbq"),

    with_exceptions(stepping<Quad, Quad>("__nextafterq"), stepping_to_zero),
    // The 80-bit direction is widened exactly, its stored leading bit dropped unexamined.
    with_exceptions(stepping<Quad, long double>("__nexttowardq"),
                    {stepping_to_zero[0],
                     {Property::invalid_operands, "", "the direction's leading bit is dropped"}}),
    with_exceptions(stepping<float, Quad>("__libm128_nexttoward128f"), stepping_to_zero),
    with_exceptions(stepping<double, Quad>("__libm128_nexttoward128"), stepping_to_zero),
    with_exceptions(stepping<Quad, Quad>("__libm128_nexttoward128l"), stepping_to_zero),

    with_exceptions(of_one<Quad(Quad)>("__fabsq", [](const Real& x) { return abs(x); }),
                    quiet_operation),
    with_exceptions(of_two("__copysignq", mpfr_copysign), quiet_operation),
    with_exceptions(of_two("__fmaxq", mpfr_max), missing_data),
    with_exceptions(of_two("__fminq", mpfr_min), missing_data),
    of_two("__fdimq", mpfr_dim),
    {.name = "__fmaq",
     .signature = signature<Quad(Quad, Quad, Quad)>(),
     .reference = fused,
     .regions = {{all_finite(), all_finite(), all_finite()},
                 {lowest_binades(), uniform(-4, 4), lowest_binades()},
                 fused_terms<0>,
                 fused_terms<-16300>,
                 fused_terms<16383>},
     .samples = 4000,
     .exceptions = flags_alone},

    with_exceptions(comparison<mpfr_greater_p>("__isgreaterq"), quiet_operation),
    with_exceptions(comparison<mpfr_greaterequal_p>("__isgreaterequalq"), quiet_operation),
    with_exceptions(comparison<mpfr_less_p>("__islessq"), quiet_operation),
    with_exceptions(comparison<mpfr_lessequal_p>("__islessequalq"), quiet_operation),
    with_exceptions(comparison<mpfr_lessgreater_p>("__islessgreaterq"), quiet_operation),
    with_exceptions(comparison<mpfr_unordered_p>("__isunorderedq"), quiet_operation),
    with_exceptions(predicate("__fpclassifyq", class_of), quiet_operation),
    with_exceptions(predicate("__isfiniteq", is_finite), quiet_operation),
    with_exceptions(predicate("__isinfq", is_infinite), quiet_operation),
    with_exceptions(predicate("__isnanq", is_nan), quiet_operation),
    with_exceptions(predicate("__isnormalq", is_normal), quiet_operation),
    with_exceptions(predicate("__signbitq", sign_bit), quiet_operation),
};

}  // namespace
}  // namespace vorn::test
