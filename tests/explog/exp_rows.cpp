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
                 beside(709.782712893384), beside(-708.3964185322641), uniform(-746, -708),
                 // x + 1 below 2^-54, or 2^-55 in the windowed forms; past M = 1022 and below
                 // M = -894 the power of two is applied in two factors.
                 signed_binades(0x1p-58, 0x1p-50), beside(709.0841505004759),
                 beside(-619.6789946329392), beside(-640)},
     .bound = 0.53,
     .directed_bound = 1.2,
     // The reproducible form's polynomial of degree 5 has no fused steps.
     .variant_bounds = {{"bwr", 0.545, 1.2}}},
    {.name = "expf",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-105, 89), signed_binades(0, 1e3), beside(86.643394),
                 beside(88.722839), beside(-87.336548),
                 // x + 1 below 2^-28, and the band from 125 ln 2 where the result is checked.
                 signed_binades(0x1p-31, 0x1p-25), beside(-86.643394)},
     .bound = 0.51,
     .directed_bound = 1.2},
    {.name = "expl",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp,
     .regions = {uniform(-10, 10), uniform(-11401, 11357), signed_binades(0x1p-80, 1e5),
                 beside(0x1p-20), beside(512), beside(11356.5234062941439L),
                 uniform(-11401, -11354), signed_binades(0x1p-70, 0x1p-64), beside(-0x1p-20),
                 beside(-512)},
     .bound = 0.505,
     .directed_bound = 1.2},
    {.name = "exp2",
     .signature = signature<double(double)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-1077, 1025), signed_binades(0, 1e4),
                 integers(-1080, 1030), beside(963), beside(1024), beside(-1022), beside(-1075),
                 uniform(-1077, -1021),
                 // 1 + x below 2^-57, 2^-55 or 2^-54, by the form; the windows end at 512, 1021
                 // and 1022.
                 signed_binades(0x1p-60, 0x1p-51), beside(512), beside(-512), beside(1021),
                 beside(-1021), beside(1022)},
     .bound = 0.53,
     .directed_bound = 1.1},
    {.name = "exp2f",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-115, 129), signed_binades(0, 115), binades(115, 1e3),
                 binades(-1e3, -126), integers(-161, 129), beside(128), beside(-150),
                 // x + 1 below 2^-28 or 2^-26; the unfused window ends at 96, the others at 126.
                 signed_binades(0x1p-30, 0x1p-24), beside(96), beside(-96), beside(126),
                 beside(-126),
                 // Unfused, the correction to a result just above the subnormals is itself
                 // subnormal: 0.7605 at -0x1.f1725cp6, the worst of every float.
                 Region(uniform(-127, -115)).allowing(0.77, "z0")},
     .bound = 0.53,
     .directed_bound = 1.2},
    {.name = "exp2l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp2,
     .regions = {uniform(-10, 10), uniform(-16448, 16385), signed_binades(0x1p-80, 1e5),
                 beside(0x1p-14), beside(512), beside(16384), uniform(-16448, -16380),
                 signed_binades(0x1p-70, 0x1p-64), beside(-0x1p-14), beside(-512)},
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "exp10",
     .signature = signature<double(double)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-307, 309), signed_binades(0, 307), binades(307, 1e4),
                 binades(-1e4, -324), integers(-30, 30), beside(-269), beside(308.2547155599167),
                 // 1 + x below 2^-57 or 2^-56; the windows end at 269 and 307.
                 signed_binades(0x1p-59, 0x1p-54), beside(269), beside(307),
                 // The reproducible form rounds a subnormal result twice.
                 Region(beside(-307.6526555685888)).allowing(0.76, "bwr"),
                 Region(beside(-307)).allowing(0.76, "bwr"),
                 Region(uniform(-324, -307)).allowing(0.76, "bwr")},
     .bound = 0.54,
     .directed_bound = 1.11},
    {.name = "exp10f",
     .signature = signature<float(float)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-46, 39), signed_binades(0, 1e3), integers(-15, 15),
                 beside(38.531841), beside(-37.929779),
                 // 1 + x below the smallest normal number in some forms, below 2^-28 or 1 in
                 // others; a window ends just below log10 2^126.
                 signed_binades(0x1p-31, 0x1p-25), beside(1), beside(-1), beside(37.929688)},
     .bound = 0.51,
     .directed_bound = 1.1},
    {.name = "exp10l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_exp10,
     .regions = {uniform(-10, 10), uniform(-4952, 4933), signed_binades(0x1p-80, 1e5),
                 integers(-30, 30), beside(0x1p-26), beside(0x1p-15), beside(-0x1p-8),
                 beside(4932.07544895866790L), uniform(-4952, -4931),
                 signed_binades(0x1p-70, 0x1p-64), beside(-0x1p-26), beside(-0x1p-15),
                 beside(0x1p-8), beside(1), beside(-1), beside(256), beside(-256)},
     .bound = 0.505,
     .directed_bound = 1.01},
    {.name = "expm1",
     .signature = signature<double(double)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.2, 0.2), uniform(-50, 50), uniform(-750, 710),
                 signed_binades(0, 1e4), signed_binades(0x1p-60, 1), beside(0x1.6p-8),
                 beside(-0x1p-8), beside(-0x1p-4), beside(36.44), beside(709.782712893384),
                 // The paths change at 2^-57, 2^-55, 2^-54, 2^-8, 1/16, 1, 512 and 640; from
                 // ln 2^58 the 1 is left out, up to 2^-6 ulp, and below -ln 2^56 the result is
                 // -1 and a sliver.
                 signed_binades(0x1p-59, 0x1p-52), beside(0x1p-8), beside(0x1p-4), beside(1),
                 beside(-1), beside(512), beside(-512), beside(640), beside(-640),
                 uniform(0x1.419edp5, 41), beside(-0x1.3687a9f1af2b2p5)},
     .bound = 0.53,
     .directed_bound = 2.45,
     .variant_bounds = {{"e7", 0.545, 2.3}}},
    {.name = "expm1f",
     .signature = signature<float(float)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.5, 0.5), uniform(-90, 90), signed_binades(0, 1e3),
                 beside(0x1p-8), beside(-0.125), beside(0.17677669), beside(88.722839),
                 beside_power_logarithms,
                 // x and its flags below 2^-27; the series change at 2^-25, 2^-8, 1/8,
                 // sqrt(2)/8 and 1. Below 2^-8 the float series of _e7 leaves out x^4/24,
                 // up to 0.042 ulp: 0.544 at 0x1.fe05aep-9.
                 beside(0x1p-27), beside(-0x1p-27), beside(0x1p-25), beside(-0x1p-25),
                 beside(-0x1p-8), beside(0.125), beside(-0.17677669), beside(1), beside(-1)},
     .bound = 0.55,
     .directed_bound = 1.3},
    {.name = "expm1l",
     .signature = signature<long double(long double)>(),
     .reference = mpfr_expm1,
     .regions = {uniform(-10, 10), uniform(-0.5, 0.5), uniform(-70, 70), uniform(0, 11357),
                 signed_binades(0, 1e5), signed_binades(0x1p-80, 1), beside(0x1p-13), beside(-0.25),
                 beside(44.19921875), beside(8192), beside(11356.5234062941439L),
                 // The paths change at 2^-75, 2^-38, 2^-24, 2^-13, 1/4 and 32; below -64 the
                 // result is -1 and a sliver.
                 signed_binades(0x1p-78, 0x1p-72), beside(0x1p-38), beside(-0x1p-38),
                 beside(0x1p-24), beside(-0x1p-24), beside(-0x1p-13), beside(0.25), beside(32),
                 beside(-32), beside(-64)},
     .bound = 0.505,
     .directed_bound = 1.01},
};

}  // namespace
}  // namespace vorn::test
