/*
 * Describes the error function, its scaled and inverse forms and the normal distribution function
 * to the accuracy tests, one table row for each tested function. Where MPFR has the function, a
 * row names it directly; otherwise the helpers build the reference in Real arithmetic from
 * mpfr_erf, mpfr_erfc, mpfr_exp and mpfr_log. The inverses all lead to one Newton solver, and the
 * wrappers around it deal with poles, arguments outside the domain and symmetry, so that the
 * solver sees only arguments on which it converges. One reference serves every precision of a
 * function, since only the signature and the sampled regions depend on the type.
 */
#include "support/registry.h"

namespace vorn::test {
namespace {

using Long = long double;

// The normal distribution function as erfc(-x/sqrt(2))/2. The negated argument puts the small
// values at negative x in the tail of erfc, where nothing cancels, as it would in (1 + erf)/2. At
// x = 0 this gives erfc(0)/2 = 0.5.
Real lower_tail(const Real& x) { return compute(mpfr_erfc, -x / compute(mpfr_sqrt, Real(2))) / 2; }

// MPFR has no inverse error function. The y with erfc(y) = v, by Newton's method on ln erfc, or
// with erf(y) = v.
Real solve(const Real& v, bool complement) {
  // The derivative of erf is 2/sqrt(pi) e^(-y^2), and that of erfc is its negative; the constant
  // factor is taken out of the loop.
  const Real derivative_scale = 2 / compute(mpfr_sqrt, pi());
  // The complement needs 0 < v <= 1, or the square root below has no real value. The callers pass
  // less than 0.5.
  const Real log_v = complement ? compute(mpfr_log, v) : 0;
  // For y >= 0, erfc(y) <= e^(-y^2), so sqrt(-ln v) is never below the root: v = 0.1 starts at
  // 1.517 for a root of 1.163. As ln erfc is concave, the steps then come down to the root without
  // passing it. For erf, v itself is close enough up to 0.5, where the root is 0.477.
  Real y = complement ? compute(mpfr_sqrt, -log_v) : v;
  // Convergence is quadratic, so the test on the step normally ends the loop; the count only
  // guarantees that it ends.
  for (int round = 0; round < 100; ++round) {
    const Real slope = derivative_scale * compute(mpfr_exp, -y * y);
    Real step;
    if (complement) {
      const Real value = compute(mpfr_erfc, y);
      // The slope of ln erfc is -slope/value, which turns the usual quotient over and swaps the
      // terms of the difference. In the logarithm a tiny v takes few steps, where Newton's method
      // on erfc itself would creep along the flat tail.
      step = (log_v - compute(mpfr_log, value)) * value / slope;
    } else {
      step = (compute(mpfr_erf, y) - v) / slope;
    }
    y = y - step;
    // The test is relative, so tiny roots get as many correct bits as large ones. Equality must
    // count: for v = 0 both y and the step are zero, and a strict comparison would run all the
    // rounds.
    if (abs(step) <= scaled(abs(y), -320)) break;
  }
  return y;
}

// MPFR returns NaN for the logarithm of a negative number.
Real nan() { return compute(mpfr_log, Real(-1)); }

// The inverse of erf, odd in x: infinite with the sign of x at 1 and -1, NaN beyond them.
Real inverse_erf(const Real& x) {
  // Written as a negation so that a NaN, for which each comparison is false, comes in here too and
  // leaves as NaN.
  if (!(abs(x) < 1)) return abs(x) == 1 ? x / Real(0) : nan();
  // Near zero the solver takes x with its sign, which keeps the relative precision that 1 - |x|
  // would lose.
  if (abs(x) <= 0.5) return solve(x, false);
  // Near 1, erf is flat and its distance from 1 determines the root, so 0.9 is solved as erfc(y) =
  // 0.1.
  const Real y = solve(1 - abs(x), true);
  return x < 0 ? -y : y;
}

// The inverse of erfc on [0, 2]: +inf at 0, -inf at 2, and NaN outside or for a NaN.
Real inverse_erfc(const Real& x) {
  if (!(x > 0 && x < 2)) return x == 0 || x == 2 ? (1 - x) / Real(0) : nan();
  // From erfc(-y) = 2 - erfc(y). The reflected argument is below 1, so the recursion is one level
  // deep: 1.5 becomes the negative of the result for 0.5.
  if (x > 1) return -inverse_erfc(2 - x);
  // Small x must stay as it is, since 1 - x would round its low bits away. Towards x = 1 the root
  // goes to zero, and 1 - x, as a value of erf, gives it with full relative precision.
  return x < 0.5 ? solve(x, true) : solve(1 - x, false);
}

// Solves erfc(-z/sqrt(2)) = 2p for z. For p = 0.25, inverse_erfc(0.5) is 0.4769 and z is -0.6745.
// A p outside [0, 1] becomes a NaN in inverse_erfc.
Real inverse_cdfnorm(const Real& p) {
  if (p == 0 || p == 1) return (2 * p - 1) / Real(0);
  return -compute(mpfr_sqrt, Real(2)) * inverse_erfc(2 * p);
}

// Beyond 2^14, e^(x^2) leaves MPFR's range, and a few steps of Laplace's continued fraction
// sqrt(pi) erfcx(x) = 1/(x + (1/2)/(x + 1/(x + (3/2)/(x + ...)))) give far more than enough.
Real scaled_erfc(const Real& x) {
  // The negated comparison keeps NaN and all negative arguments on the direct product. At 2^14
  // itself the exponential is about 2^(3.9e8), still within MPFR's default range.
  if (!(x > 0x1p14)) return compute(mpfr_exp, x * x) * compute(mpfr_erfc, x);
  Real denominator = x;
  // Evaluated from the innermost term outwards. Converting k first keeps the halves of odd k,
  // which an integer division would drop. With x above 2^14, even the term for k = 16 is below
  // 2^-25 of the denominator it is added to, and each level shrinks the effect of the cut by such
  // a factor.
  for (int k = 16; k > 0; --k) denominator = x + Real(k) / 2 / denominator;
  return 1 / (denominator * compute(mpfr_sqrt, pi()));
}

// Correct rounding alone costs up to 0.5 ulp to nearest and 1 ulp in a directed mode, so the
// bounds leave a function only the small excess over these. A region may allow more for itself, as
// the last one of erfcx does. A range is given only where the results are bounded; the inverses
// and erfcx have none.
const Rows rows = {
    {.name = "erf",
     .signature = signature<double(double)>(),
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), uniform(-6, 6), signed_binades(0, 8), beside(0.125),
                 beside(5.921587195794508), beside(1.971920364530142e-308), beside(0x1p-1034),
                 beside(0x1p-40)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)},
     .range = {-1, 1}},
    {.name = "erff",
     .signature = signature<float(float)>(),
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), signed_binades(0, 8), beside(1), beside(2), beside(3.91925f)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)},
     .range = {-1, 1}},
    {.name = "erfl",
     .signature = signature<Long(Long)>(),
     .reference = mpfr_erf,
     .regions = {uniform(-4, 4), uniform(-7, 7), signed_binades(0, 8), beside(0.125L),
                 beside(3.125L), beside(6.52734375L), beside(0x1p-39L),
                 beside(0x1.c5bf891b4ef6aa78p-16383L)},
     .bound = 0.52,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 4)},
     .range = {-1, 1}},
    {.name = "erfc",
     .signature = signature<double(double)>(),
     .reference = mpfr_erfc,
     .regions = {uniform(-4, 8), uniform(-6, 28), signed_binades(0, 32), beside(1.8284271247461903),
                 beside(-5.863584748755168), beside(26.54325845425098), beside(26.6993722683456),
                 beside(27.226017111108366), uniform(26, 27.3)},
     .bound = 0.51,
     .directed_bound = 1.05,
     .timed = {uniform(-4, 8)},
     .range = {0, 2}},
    {.name = "erfcf",
     .signature = signature<float(float)>(),
     .reference = mpfr_erfc,
     .regions = {uniform(-4, 8), uniform(-4, 11), signed_binades(0, 16), beside(0.5), beside(2),
                 beside(3.75), beside(-3.8325068f), beside(10.0541954f), uniform(9, 10.1)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-4, 8)},
     .range = {0, 2}},
    {.name = "erfcl",
     .signature = signature<Long(Long)>(),
     .reference = mpfr_erfc,
     .regions = {uniform(-4, 8), uniform(-7, 108), signed_binades(0, 128),
                 beside(0.6817928305074291L), beside(-6.5L), beside(106.53589170322842L),
                 beside(107), uniform(105, 107), beside(2.4021228947275737e-20L)},
     .bound = 0.52,
     .directed_bound = 1.05,
     .timed = {uniform(-4, 8)},
     .range = {0, 2}},
    {.name = "erfcx",
     .signature = signature<double(double)>(),
     .reference = scaled_erfc,
     .regions = {uniform(-4, 8), uniform(-27, 30), signed_binades(0, 0x1p1020), beside(25.90869),
                 beside(-26.628735713751492), beside(0x1p33), uniform(-26.63, -26.6),
                 // 1/(x sqrt(pi)) is rounded once at 2^512, and again into the subnormals.
                 Region(binades(0x1p1020, 0x1.fffffffffffffp1023)).allowing(0.75)},
     .bound = 0.51,
     .directed_bound = 1.03,
     .timed = {uniform(-4, 8)}},
    {.name = "erfcxf",
     .signature = signature<float(float)>(),
     .reference = scaled_erfc,
     .regions = {uniform(-4, 8), uniform(-9.4, 30), signed_binades(0, 1e38), beside(25.90869f),
                 beside(-9.382414f), beside(9160), beside(65536)},
     // From 9160 on, 1/(x sqrt(pi)) is a tenth of an ulp short of erfcx(x).
     .bound = 0.62,
     .directed_bound = 1.12,
     .timed = {uniform(-4, 8)}},
    {.name = "cdfnorm",
     .signature = signature<double(double)>(),
     .reference = lower_tail,
     .regions = {uniform(-10, 10), uniform(-39, 9), signed_binades(0, 64),
                 beside(-1.8284271247461903), beside(-38.485408335567335),
                 beside(-37.5193793471445), beside(-37.74), beside(8.292361075813595),
                 uniform(-38.5, -37)},
     .bound = 0.51,
     .directed_bound = 1.04,
     .range = {0, 1}},
    {.name = "cdfnormf",
     .signature = signature<float(float)>(),
     .reference = lower_tail,
     .regions = {uniform(-10, 10), uniform(-15, 6), signed_binades(0, 64), beside(-14.170185f),
                 beside(5.4199829f), uniform(-14.2, -12)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .range = {0, 1}},
    {.name = "erfinv",
     .signature = signature<double(double)>(),
     .reference = inverse_erf,
     .regions = {uniform(-1, 1), signed_binades(0, 1), beside(0.125), beside(0.875), beside(1),
                 beside(0x1p-35), uniform(0.99, 1), beside(-0x1p-1022),
                 // where erfinv(x), about x sqrt(pi)/2, is the smallest normal number
                 beside(-0x1.20dd750429b6dp-1022)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-1, 1)}},
    {.name = "erfinvf",
     .signature = signature<float(float)>(),
     .reference = inverse_erf,
     .regions = {uniform(-1, 1), signed_binades(0, 1), beside(0.875f), beside(1)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-1, 1)}},
    {.name = "erfinvl",
     .signature = signature<Long(Long)>(),
     .reference = inverse_erf,
     .regions = {uniform(-1, 1), signed_binades(0, 1), beside(0.125L), beside(0.875L), beside(1),
                 beside(0x1p-39L), uniform(0.99, 1), beside(-0x1p-16382L),
                 beside(-0x1.20dd750429b6d11ap-16382L)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(-1, 1)}},
    {.name = "erfcinv",
     .signature = signature<double(double)>(),
     .reference = inverse_erfc,
     .regions = {uniform(0, 2), binades(0, 0.125), binades(1.875, 2), beside(0.125), beside(0.875),
                 beside(1), beside(1.125), beside(1.875), beside(0x1p-53), uniform(0.99, 1.01),
                 beside(2)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(0, 2)}},
    {.name = "cdfnorminv",
     .signature = signature<double(double)>(),
     .reference = inverse_cdfnorm,
     .regions = {uniform(0, 1), binades(0, 0.0625), binades(0.9375, 1), beside(0.0625),
                 beside(0.4375), beside(0.5), beside(0.9375), beside(0x1p-54), beside(1)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(0, 1)}},
    {.name = "erfcinvf",
     .signature = signature<float(float)>(),
     .reference = inverse_erfc,
     .regions = {uniform(0, 2), binades(0, 0.125), binades(1.875, 2), beside(0.125f),
                 beside(0.875f), beside(1), beside(1.875f), beside(2)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(0, 2)}},
    {.name = "cdfnorminvf",
     .signature = signature<float(float)>(),
     .reference = inverse_cdfnorm,
     .regions = {uniform(0, 1), binades(0, 0.0625), binades(0.9375, 1), beside(0.0625f),
                 beside(0.4375f), beside(0.5f), beside(0.9375f), beside(1)},
     .bound = 0.51,
     .directed_bound = 1.02,
     .timed = {uniform(0, 1)}},
};

}  // namespace
}  // namespace vorn::test
