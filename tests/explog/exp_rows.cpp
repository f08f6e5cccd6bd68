#include "support/registry.h"

namespace vorn::test {
namespace {

// A few places from the float x whose e^x - 1 is -+2^-k, where the value lies inside the power of
// two by about 2^-3k/3, closer than a float series rounded in a directed mode reaches.
Reals beside_power_logarithms(Random& random) {
  const Real power = scaled(1, -random.between(8, 24));
  const Real x =
      Value::rounded(compute(mpfr_log1p, random.coin() ? power : -power), kind_of<float>).real();
  const Real place = scaled(1, x.exponent() - fp::Format<float>::fraction_bits);
  return {Value::rounded(x + place * Real(random.between(-3, 3)), kind_of<float>).real()};
}

const Rows rows = {
    {.name = "exp",
     .signature = signature<double(double)>(),
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-746, 710), signed_binades(0, 1e4), beside(640),
                 beside(709.782712893384), beside(-708.3964185322641), uniform(-746, -708)},
     .bound = 0.53,
     .directed_bound = 1.2,
     // The reproducible form's polynomial of degree 5 has no fused steps.
     .variant_bounds = {{"bwr", 0.545, 1.2}}},
    {.name = "expf",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-105, 89), signed_binades(0, 1e3), beside(86.643394),
                 beside(88.722839), beside(-87.336548)},
     .bound = 0.51,
     .directed_bound = 1.2},
    {.name = "expl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-11401, 11357), signed_binades(0x1p-80, 1e5),
                 beside(0x1p-20), beside(512), beside(11356.5234062941439L),
                 uniform(-11401, -11354)},
     .bound = 0.505,
     .directed_bound = 1.2},
    {.name = "exp2",
     .signature = signature<double(double)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-1077, 1025), signed_binades(0, 1e4),
                 integers(-1080, 1030), beside(963), beside(1024), beside(-1022), beside(-1075),
                 uniform(-1077, -1021)},
     .bound = 0.53,
     .directed_bound = 1.1},
    {.name = "exp2f",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-115, 129), signed_binades(0, 115), binades(115, 1e3),
                 binades(-1e3, -126), integers(-161, 129), beside(128), beside(-150),
                 // Unfused, the correction to a result just above the subnormals is itself
                 // subnormal: 0.7605 at -0x1.f1725cp6, the worst of every float.
                 Region(uniform(-127, -115)).allowing(0.77, "z0")},
     .bound = 0.53,
     .directed_bound = 1.2},
    {.name = "exp2l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-16448, 16385), signed_binades(0x1p-80, 1e5),
                 beside(0x1p-14), beside(512), beside(16384), uniform(-16448, -16380)},
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "exp10",
     .signature = signature<double(double)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-307, 309), signed_binades(0, 307), binades(307, 1e4),
                 binades(-1e4, -324), integers(-30, 30), beside(-269), beside(308.2547155599167),
                 // The reproducible form rounds a subnormal result twice.
                 Region(beside(-307.6526555685888)).allowing(0.76, "bwr"),
                 Region(uniform(-324, -307)).allowing(0.76, "bwr")},
     .bound = 0.54,
     .directed_bound = 1.11},
    {.name = "exp10f",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-46, 39), signed_binades(0, 1e3), integers(-15, 15),
                 beside(38.531841), beside(-37.929779)},
     .bound = 0.51,
     .directed_bound = 1.1},
    {.name = "exp10l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-4952, 4933), signed_binades(0x1p-80, 1e5),
                 integers(-30, 30), beside(0x1p-26), beside(0x1p-15), beside(-0x1p-8),
                 beside(4932.07544895866790L), uniform(-4952, -4931)},
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "expm1",
     .signature = signature<double(double)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.2, 0.2), uniform(-50, 50), uniform(-750, 710),
                 signed_binades(0, 1e4), signed_binades(0x1p-60, 1), beside(0x1.6p-8),
                 beside(-0x1p-8), beside(-0x1p-4), beside(36.44), beside(709.782712893384)},
     .bound = 0.53,
     .directed_bound = 2.45,
     .variant_bounds = {{"e7", 0.545, 2.3}}},
    {.name = "expm1f",
     .signature = signature<float(float)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.5, 0.5), uniform(-90, 90), signed_binades(0, 1e3),
                 beside(0x1p-8), beside(-0.125), beside(0.17677669), beside(88.722839),
                 beside_power_logarithms},
     .bound = 0.55,
     .directed_bound = 1.3},
    {.name = "expm1l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.5, 0.5), uniform(-70, 70), uniform(0, 11357),
                 signed_binades(0, 1e5), signed_binades(0x1p-80, 1), beside(0x1p-13), beside(-0.25),
                 beside(44.19921875), beside(8192), beside(11356.5234062941439L)},
     .bound = 0.505,
     .directed_bound = 1.01},
};

}  // namespace
}  // namespace vorn::test
