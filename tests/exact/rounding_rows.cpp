/*
 * Builds the test rows of the functions that round to a whole number, with MPFR as reference.
 * Those that return a floating type come from to_integral, those that return an integer from
 * to_integer, and modf adapts a to_integral row. All draw from near_a_tie, since halves and their
 * neighbours are where the rounding rules part. The table then adds to some rows the NaN behaviour
 * in which their forms differ.
 */
#include "exact/formats.h"

namespace vorn::test {
namespace {

// Halves, whole numbers and their neighbours, of every size up to 2^bits.
template <class T, int bits>
Reals near_a_tie(Random& random) {
  // The shift picks the size: 63 leaves 0 or 1, so 0 or 0.5 after halving. With bits at 62 the
  // shift is at least 1, which keeps a 64-bit draw, once halved, below 2^62.
  const Real half = scaled(random.next() >> random.between(63 - std::min(bits, 63), 63), -1);
  // Adds -1, 0 or 1 steps of half * 2^(1 - digits), which is one to two units in the last place.
  // For 2.5 in double the step is 1.25 units, enough to leave the tie.
  const Real x = half + scaled(half * random.between(-1, 1), 1 - kind_of<T>.digits);
  return {random.coin() ? x : -x};
}

template <class T>
Function to_integral(const std::string& name, const std::string& variants, Reference reference) {
  return {
      .name = name_in<T>(name),
      .signature = signature<T(T)>(),
      .variants = variants,
      .reference = reference,
      .regions = {uniform(-3, 3), signed_binades(0.25, 0x1p66), all_finite(), near_a_tie<T, 63>},
      .timed = {uniform(-1000, 1000)}};
}

template <class T>
Function to_integer(const std::string& name, Reference reference) {
  // llrint and llround use this signature too, as long and long long are both 64 bits wide here.
  // The regions stay below 2^63 in size, so every drawn value has a result that a long can hold.
  return {.name = name_in<T>(name),
          .signature = signature<long(T)>(),
          .variants = fp::Extended<T> ? "" : "ex e7 bwr",
          .reference = reference,
          .regions = {uniform(-3, 3), signed_binades(0.25, 0x1.fffffp62), signed_binades(0, 1),
                      near_a_tie<T, 62>},
          .timed = {uniform(-1000, 1000)}};
}

template <class T>
Function modf_row(const std::string& variants) {
  // Starts from a to_integral row and then replaces the signature, since modf has two results. The
  // reference must list the fraction first, as the return value, and then the whole part stored
  // through the pointer: -2.75 gives -0.75 and -2.
  Function row = to_integral<T>("modf", variants, [](const Reals& x) {
    return Reals{compute(mpfr_frac, x[0]), compute(mpfr_rint_trunc, x[0])};
  });
  row.signature = signature<T(T, T*)>();
  return row;
}

// The reference for functions that follow the current rounding direction: 2.5 gives 2 to nearest
// and 3 upward. The ceil, floor, trunc and round references fix their own way to the integer.
Reals in_direction(const Reals& x, mpfr_rnd_t direction) {
  Real y;
  mpfr_rint(y.get(), x[0].get(), direction);
  return {y};
}

// C raises invalid where the result, an integer, cannot hold the value, a quiet NaN too.
const std::vector<Exception> integer_result = {
    {Property::nans, "", "an integer result raises invalid for every NaN"}};

// nan_kept names the forms it applies to, so within one row some forms may return a signalling NaN
// unchanged while the rest are held to the usual rule. Check each form before widening such a
// list.
const Rows rows = {
    to_integral<double>("ceil", "ex e7 y8 bwr", mpfr_rint_ceil),
    with_exceptions(to_integral<float>("ceil", "ex e7 y8 bwr", mpfr_rint_ceil), nan_kept("ex bwr")),
    to_integral<long double>("ceil", "", mpfr_rint_ceil),
    to_integral<double>("floor", "ex e7 y8 bwr", mpfr_rint_floor),
    with_exceptions(to_integral<float>("floor", "ex e7 y8 bwr", mpfr_rint_floor),
                    nan_kept("ex bwr")),
    to_integral<long double>("floor", "", mpfr_rint_floor),
    to_integral<double>("trunc", "ex e7 y8 bwr", mpfr_rint_trunc),
    to_integral<float>("trunc", "ex bwr", mpfr_rint_trunc),
    to_integral<long double>("trunc", "", mpfr_rint_trunc),
    with_exceptions(to_integral<double>("round", "ex y8 bwr", mpfr_rint_round), nan_kept("ex bwr")),
    with_exceptions(to_integral<float>("round", "ex y8 bwr", mpfr_rint_round), nan_kept("ex bwr")),
    to_integral<long double>("round", "", mpfr_rint_round),
    with_exceptions(to_integral<double>("rint", "ex y8 bwr", in_direction), nan_kept("bwr")),
    with_exceptions(to_integral<float>("rint", "ex y8 bwr", in_direction), nan_kept("bwr")),
    with_exceptions(to_integral<long double>("rint", "", in_direction), nan_kept("public")),
    to_integral<double>("nearbyint", "ex e7 y8 bwr", in_direction),
    with_exceptions(to_integral<float>("nearbyint", "ex e7 y8 bwr", in_direction), nan_kept("bwr")),
    to_integral<long double>("nearbyint", "ex", in_direction),

    modf_row<double>("ex e7 bwr"),
    modf_row<float>("ex bwr"),
    modf_row<long double>(""),

    with_exceptions(to_integer<double>("lrint", in_direction), integer_result),
    with_exceptions(to_integer<float>("lrint", in_direction), integer_result),
    with_exceptions(to_integer<long double>("lrint", in_direction), integer_result),
    with_exceptions(to_integer<double>("llrint", in_direction), integer_result),
    with_exceptions(to_integer<float>("llrint", in_direction), integer_result),
    with_exceptions(to_integer<long double>("llrint", in_direction), integer_result),
    with_exceptions(to_integer<double>("lround", mpfr_rint_round), integer_result),
    with_exceptions(to_integer<float>("lround", mpfr_rint_round), integer_result),
    with_exceptions(to_integer<long double>("lround", mpfr_rint_round), integer_result),
    with_exceptions(to_integer<double>("llround", mpfr_rint_round), integer_result),
    with_exceptions(to_integer<float>("llround", mpfr_rint_round), integer_result),
    with_exceptions(to_integer<long double>("llround", mpfr_rint_round), integer_result),
};

}  // namespace
}  // namespace vorn::test
