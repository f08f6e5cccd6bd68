/*
 * Builds the test rows for functions that are exact or nearly so because they work on the
 * exponent: scaling by a power of two, taking a number apart, and stepping to the next
 * representable value. Three templates make the rows, one for each family, and pair a signature
 * with a reference computed in Real and with regions of operands that crowd the places where the
 * exponent changes or runs out. The table at the end instantiates them for float, double and long
 * double, and attaches the exceptions under which a form departs from the general rules.
 */
#include "exact/formats.h"

namespace vorn::test {
namespace {

// Count is a type of its own because one reference serves int, long and, for scalb, floating-point
// counts. Those are drawn as integers too, and five million is below 2^24, so even a float holds
// each of them exactly.
template <class T, class Count>
Function scaling(const std::string& name, const std::string& variants) {
  // The regions hang on this bound. For double, 3 * top is over 3000, more than the 2098 binades
  // between the smallest subnormal 2^-1074 and overflow at 2^1024, so a count can carry an operand
  // across the whole range. Counts near -top and top bring operands of ordinary size to the
  // subnormal and overflow borders.
  constexpr int top = fp::Format<T>::max_exponent;
  return {.name = name_in<T>(name),
          .signature = signature<T(T, Count)>(),
          .variants = variants,
          .reference = scaled_by,
          .regions = {{all_finite(), integers(-3 * top, 3 * top)},
                      {uniform(-4, 4), integers(-top - 70, -top + 5)},
                      {uniform(-4, 4), integers(top - 5, top + 5)},
                      {subnormals_and_beyond<T>(), integers(-70, 70)},
                      {all_finite(), integers(-5'000'000, 5'000'000)}},
          .timed = {uniform(-10, 10), integers(-10, 10)}};
}

// The signature is passed whole since the results differ in shape: an int, a T, or for frexp a T
// with an int through a pointer, which its reference gives as two Reals.
template <class T, class Signature>
Function decomposition(const std::string& name, const std::string& variants, Reference reference) {
  return {.name = name_in<T>(name),
          .signature = signature<Signature>(),
          .variants = variants,
          .reference = reference,
          .regions = {all_finite(), subnormals_and_beyond<T>(), beside(1)}};
}

// Exponents here go with a significand in [1, 2), while frexp wants a fraction in [0.5, 1), hence
// the half and the one more. For 12 they are 3 and 1.5, and frexp gives 0.75 and 4.
Real exponent_of(const Real& x) { return x.exponent(); }
Real significand_of(const Real& x) { return scaled(x, -x.exponent()); }
Reals fraction_and_exponent(const Reals& x) {
  return {significand_of(x[0]) / 2, exponent_of(x[0]) + 1};
}

// x moved toward y by far less than any spacing, and rounded on in that direction.
template <class T>
Real neighbour_of(const Real& x, const Real& y) {
  // Equal operands would otherwise take the downward branch below and give the number under x.
  if (x == y) return y;
  // 2^-20000 lies below even the smallest long double subnormal, 2^-16445, so the sum falls
  // strictly between x and its neighbour, provided that Real keeps the tiny term. From 1 toward 2,
  // a double rounds 1 + 2^-20000 upward to 1 + 2^-52.
  const Real nudged = x + scaled(y > x ? 1 : -1, -20000);
  return Value::rounded(nudged, kind_of<T>, y > x ? Rounding::upward : Rounding::downward).real();
}

// Powers of two and the numbers just inside them, where a step changes the exponent.
template <class T>
Reals at_a_binade(Random& random) {
  using Format = fp::Format<T>;
  const Real power =
      scaled(random.coin() ? 1 : -1, random.between(Format::min_exponent, Format::max_exponent));
  // For a power of 1 the target is -1, 0, 1 or 2, so steps go inward, outward or nowhere, and from
  // just inside they can also land on the power itself.
  return {random.coin() ? power : neighbour_of<T>(power, 0), power * random.between(-1, 2)};
}

// The name is used as given, without name_in, so each row spells out its own suffix. Direction may
// be wider than T, as in nexttoward, since only its order against x matters.
template <class T, class Direction>
Function stepping(const std::string& name, const std::string& variants) {
  return {.name = name,
          .signature = signature<T(T, Direction)>(),
          .variants = variants,
          .reference = neighbour_of<T>,
          .regions = {{all_finite(), all_finite()},
                      {beside(-1), beside(-1)},
                      {subnormals_and_beyond<T>(), subnormals_and_beyond<T>()},
                      at_a_binade<T>}};
}

using Long = long double;

// An int has no NaN to pass on.
const std::vector<Exception> integer_result = {
    {Property::nans, "", "an integer result raises invalid for every NaN"}};

const std::vector<Exception> stepping_to_zero = {
    {Property::underflow, "", "C raises underflow for a zero or subnormal result"}};

// The kernel takes a finite x, with the x87 set to 64-bit precision by its caller.
const std::vector<Exception> finite_kernel = {
    {Property::nans, "__libm_internal_ldexpl", "a kernel for finite arguments"},
    {Property::thresholds, "__libm_internal_ldexpl", "a kernel for finite arguments"},
    {Property::underflow, "__libm_internal_ldexpl", "a kernel for finite arguments"},
    {Property::overflow_errno, "__libm_internal_ldexpl", "a kernel, whose caller reports"}};

// These scale, decompose or measure by the exponent field, and never examine the stored leading
// bit: an unnormal is scaled or taken apart as its bits stand. scalbl reads its count by the bits
// too, below 1 and from 2^31 on.
std::vector<Exception> with_field_alone(std::vector<Exception> exceptions) {
  // The list is taken by value, so the shared lists above stay as they are for the rows that use
  // them without this entry.
  exceptions.push_back({Property::invalid_operands, "",
                        "the exponent field is read by its bits, not the stored leading bit"});
  return exceptions;
}

// The exception lists must stay above this table: it copies them while it is being initialised,
// and that runs in order of definition.
const Rows rows = {
    scaling<double, int>("ldexp", "ex e7 bwr"),
    scaling<float, int>("ldexp", "ex bwr"),
    with_exceptions(scaling<Long, int>("ldexp", "__libm_internal_ldexpl"),
                    with_field_alone(finite_kernel)),
    scaling<double, int>("scalbn", "ex e7 bwr"),
    scaling<float, int>("scalbn", "ex bwr"),
    with_exceptions(scaling<Long, int>("scalbn", ""), with_field_alone(nan_kept("public"))),
    scaling<double, long>("scalbln", "ex e7 bwr"),
    scaling<float, long>("scalbln", "ex bwr"),
    with_exceptions(scaling<Long, long>("scalbln", ""), with_field_alone(nan_kept("public"))),
    scaling<double, double>("scalb", "ex e7 bwr"),
    scaling<float, float>("scalb", "ex bwr"),
    with_exceptions(scaling<Long, Long>("scalb", ""), with_field_alone({})),

    with_exceptions(
        decomposition<double, double(double, int*)>("frexp", "ex e7 bwr", fraction_and_exponent),
        nan_kept("bwr")),
    decomposition<float, float(float, int*)>("frexp", "ex bwr", fraction_and_exponent),
    with_exceptions(decomposition<Long, Long(Long, int*)>("frexp", "ex", fraction_and_exponent),
                    with_field_alone(nan_kept("ex"))),
    with_exceptions(decomposition<double, int(double)>("ilogb", "ex e7 bwr", exponent_of),
                    integer_result),
    with_exceptions(decomposition<float, int(float)>("ilogb", "ex bwr", exponent_of),
                    integer_result),
    with_exceptions(decomposition<Long, int(Long)>("ilogb", "", exponent_of),
                    with_field_alone(integer_result)),
    decomposition<double, double(double)>("logb", "ex e7 bwr", exponent_of),
    decomposition<float, float(float)>("logb", "ex bwr", exponent_of),
    with_exceptions(decomposition<Long, Long(Long)>("logb", "", exponent_of), with_field_alone({})),
    decomposition<double, double(double)>("significand", "ex e7 bwr", significand_of),
    with_exceptions(decomposition<float, float(float)>("significand", "ex e7 bwr", significand_of),
                    nan_kept("ex bwr")),
    with_exceptions(decomposition<Long, Long(Long)>("significand", "", significand_of),
                    nan_kept("public")),

    with_exceptions(stepping<double, double>("nextafter", "ex e7 bwr"), stepping_to_zero),
    with_exceptions(stepping<float, float>("nextafterf", "ex e7 bwr"), stepping_to_zero),
    with_exceptions(stepping<Long, Long>("nextafterl", ""), stepping_to_zero),
    with_exceptions(stepping<double, Long>("nexttoward", "ex e7 bwr"), stepping_to_zero),
    with_exceptions(stepping<float, Long>("nexttowardf", "ex e7 bwr"), stepping_to_zero),
    with_exceptions(stepping<Long, Long>("nexttowardl", ""), stepping_to_zero),
    with_exceptions(stepping<double, double>("__libm_nexttoward64", "__libm_nexttoward64l"),
                    stepping_to_zero),
    with_exceptions(stepping<float, double>("__libm_nexttoward64f", ""), stepping_to_zero),
};

}  // namespace
}  // namespace vorn::test
