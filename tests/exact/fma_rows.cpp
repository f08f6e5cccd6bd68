#include "exact/formats.h"

namespace vorn::test {
namespace {

template <class T>
Real in_format(const Real& x) {
  return Value::rounded(x, kind_of<T>).real();
}

template <class T>
Real factor(Random& random) {
  const Real x = in_format<T>(1 + random.fraction());
  return random.coin() ? x : -x;
}

// z nearly cancels x * y, or lies a little above or below a midpoint of it: the sum depends on
// every bit of the product, and its rounding on the sticky bits far below.
template <class T>
Reals cancelling(Random& random) {
  const Real x = factor<T>(random);
  const Real y = factor<T>(random);
  const long shift = random.between(-2 * fp::Format<T>::digits - 4, 2);
  const Real z = in_format<T>(-(x * y) * (1 + scaled(random.fraction() - Real(0.5), shift)));
  return {x, y, z};
}

// z far above the product, where the product decides the rounding of z by its bits below the last
// place of z, or far below, where z does.
template <class T>
Reals far_apart(Random& random) {
  const Real x = factor<T>(random);
  const Real y = factor<T>(random);
  const long distance = random.between(1, fp::Format<T>::digits * 2 + 8);
  const Real z = scaled(factor<T>(random), random.coin() ? distance : -distance);
  return {x, y, z};
}

// A product up to twice the digits below z, made to put the sum beside a midpoint between two
// neighbours in T: just above it or just below it, by the error of rounding y.
template <class T>
Reals beside_a_midpoint(Random& random) {
  constexpr int digits = fp::Format<T>::digits;
  const Real z = factor<T>(random);
  const Real x = factor<T>(random);
  const Real size = scaled(z, -random.between(0, 2 * digits));
  const Real sum = in_format<T>(z + size);
  const Real half_place = scaled(1, sum.exponent() - digits);
  const Real midpoint = sum + (random.coin() ? half_place : -half_place);
  return {x, in_format<T>((midpoint - z) / x), z};
}

Real fused(const Real& x, const Real& y, const Real& z) { return compute(mpfr_fma, x, y, z); }

// IEEE's fused multiply-add, whose overflow shows in its result and its flags alone.
const Exception flags_alone = {Property::overflow_errno, "",
                               "a basic operation, whose overflow shows in its result and flags"};

template <class T>
Function fma_row(const std::string& variants) {
  using Format = fp::Format<T>;
  const Real root_of_tiny = scaled(1, Format::min_exponent / 2);
  const Real root_of_huge = scaled(1, Format::max_exponent / 2);
  const Range tiny_factor = signed_binades(root_of_tiny / 0x1p20, root_of_tiny * 0x1p4);
  const Range huge_factor = signed_binades(root_of_huge / 4, root_of_huge * 2);
  const Range huge = signed_binades(fp::max_finite<T> / 4, fp::max_finite<T>);
  return {.name = name_in<T>("fma"),
          .signature = signature<T(T, T, T)>(),
          .variants = variants,
          .reference = [](const Reals& x) { return Reals{fused(x[0], x[1], x[2])}; },
          .regions = {{uniform(-10, 10), uniform(-10, 10), uniform(-10, 10)},
                      {all_finite(), all_finite(), all_finite()},
                      cancelling<T>,
                      far_apart<T>,
                      beside_a_midpoint<T>,
                      {tiny_factor, tiny_factor, subnormals_and_beyond<T>()},
                      {subnormals_and_beyond<T>(), uniform(-4, 4), subnormals_and_beyond<T>()},
                      {huge_factor, huge_factor, huge}},
          .samples = 1000,
          .exceptions = {flags_alone}};
}

const Rows rows = {
    fma_row<double>("ex e7 l9 bwr"),
    fma_row<float>("ex e7 l9 bwr"),
    fma_row<long double>(""),
};

}  // namespace
}  // namespace vorn::test
