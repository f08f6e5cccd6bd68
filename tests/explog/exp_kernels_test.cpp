/*
 * Measures exponential kernels against MPFR; apart from the plain double one, they return hi + lo
 * and an exponent k, for the value (hi + lo) 2^k. The two worst_of helpers draw random arguments,
 * rebuild the kernel's value through value_of and return the largest log2 of the relative error,
 * which the tests hold under a bound. The remaining tests pin exact outputs and floating-point
 * flags where the kernels saturate, shortcut or meet a NaN.
 */
#include <gtest/gtest.h>

#include <climits>

#include "explog/exp/kernels.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

using MpfrFunction = int(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

constexpr long double infinity = fp::infinity<long double>;

template <class T>
Real value_of(fp::Pair<T> pair, long k) {
  // The sum is formed in Real, since adding in T would round the low part away.
  return scaled(Real(pair.hi) + pair.lo, k);
}

double worst_of(decltype(__libm_exp_k64) kernel, MpfrFunction* reference, double limit) {
  Random random;
  double worst = -1000;
  for (const Range& range : {uniform(-limit, limit), signed_binades(0x1p-120, limit)}) {
    for (int count = 0; count < 3000; ++count) {
      const auto x = range.draw<double>(random);
      // A kernel that fails to store k leaves a scale so large that the error cannot go unnoticed.
      int k = INT_MAX;
      libm_k64_pair out{};
      kernel(&k, &out, x);
      worst = std::max(worst, log2_relative_error(value_of(out, k), compute(reference, Real(x))));
    }
  }
  return worst;
}

// The low part of each argument is up to a unit in the last place of its high part.
template <class Exponent>
double worst_of(Exponent kernel(libm_k80_pair*, const libm_k80_pair*), MpfrFunction* reference,
                std::initializer_list<Range> ranges) {
  Random random;
  double worst = -1000;
  for (const Range& range : ranges) {
    for (int count = 0; count < 3000; ++count) {
      const auto hi = range.draw<long double>(random);
      libm_k80_pair pair = {hi, hi * uniform(-0x1p-64, 0x1p-64).draw<long double>(random)};
      // The reference comes first because the kernel writes its result over its argument.
      const Real exact = compute(reference, value_of(pair, 0));
      // Kernels return k as an integer or as a floating-point number that becomes infinite on
      // saturation, which has no valid conversion to long. Ranges must therefore stay inside the
      // limits, as 4e6 does below 2^22 = 4194304.
      const auto k = static_cast<long>(kernel(&pair, &pair));
      worst = std::max(worst, log2_relative_error(value_of(pair, k), exact));
    }
  }
  return worst;
}

TEST(ExpKernels, PlainDoubleIsRoundedAlmostCorrectly) {
  Random random;
  // From -708 to 709 e^x is a normal double. Subnormal results, which start near -708.4, have
  // fewer bits and would break a relative bound.
  for (const Range& range : {uniform(-708, 709), signed_binades(0x1p-70, 700)}) {
    for (int count = 0; count < 2000; ++count) {
      const auto x = range.draw<double>(random);
      // Rounding to nearest errs by at most 2^-53 relatively; 2^-52.99 allows about 0.7% more.
      ASSERT_LT(log2_relative_error(__libm_exp_k32(x), compute(mpfr_exp, Real(x))), -52.99) << x;
    }
  }
  EXPECT_EQ(__libm_exp_k32(1000), infinity);
  EXPECT_EQ(__libm_exp_k32(-1000), 0);
}

TEST(ExpKernels, DoublePairsAreAccurate) {
  EXPECT_LT(worst_of(__libm_exp_k64, mpfr_exp, 32), -66);
  EXPECT_LT(worst_of(__libm_exp10_k64, mpfr_exp10, 32), -66);
  EXPECT_LT(worst_of(__libm_exp2_k64, mpfr_exp2, 4095), -66);

  // Here the rounding of the step's low part, times the count of steps, decides.
  EXPECT_LT(worst_of(__libm_exp_k64, mpfr_exp, 4095), -61);
  EXPECT_LT(worst_of(__libm_exp10_k64, mpfr_exp10, 2047), -62);
}

TEST(ExpKernels, DoublePairsSaturateSilently) {
  const std::pair<decltype(&__libm_exp_k64), double> kernels[] = {
      {__libm_exp_k64, 4096}, {__libm_exp2_k64, 4096}, {__libm_exp10_k64, 2048}};
  for (const auto& [kernel, limit] : kernels) {
    const double inf = fp::infinity<double>;
    // The quiet bit is clear, so ordinary arithmetic on this NaN would raise invalid; the kernels
    // must hand it back unchanged and silently.
    const double signalling = fp::from_bits(0x7ff0000000000001);
    const std::pair<double, double> cases[] = {
        {limit, inf}, {-limit, 0}, {inf, inf}, {-inf, 0}, {0x1p-110, 1}, {signalling, signalling}};
    for (const auto& [x, hi] : cases) {
      const ScopedModes modes({});
      int k = 1;
      libm_k64_pair out = {2, 2};
      kernel(&k, &out, x);
      EXPECT_EQ(ScopedModes::flags(), 0u);
      // Comparing bits lets a NaN match itself and tells 0 from -0. The starting values 1 and {2,
      // 2} differ from every expected result, so an output left unwritten fails.
      EXPECT_EQ(std::tuple(k, fp::bits(out.hi), out.lo), std::tuple(0, fp::bits(hi), 0.0)) << x;
    }
  }
}

TEST(ExpKernels, ExtendedPairsAreAccurate) {
  const Range small = signed_binades(0x1p-210, 1);
  const Range usual = uniform(-50, 50);
  EXPECT_LT(worst_of(__libm_expl_k80, mpfr_exp, {small, usual, uniform(-4e6, 4e6)}), -72);
  EXPECT_LT(worst_of(__libm_exp2l_k80, mpfr_exp2, {small, usual, uniform(-4e6, 4e6)}), -76);
  EXPECT_LT(worst_of(__libm_exp10l_k80, mpfr_exp10, {small, usual, uniform(-2e6, 2e6)}), -76);

  // Accuracy must hold with short_precision set too. Argument and result are separate objects
  // here, while worst_of passes one pair for both.
  const ScopedModes modes({.short_precision = true});
  const libm_k80_pair one = {1, 0};
  libm_k80_pair out{};
  EXPECT_EQ(__libm_expm1l_k80(&out, &one), 0);
  EXPECT_TRUE(modes.intact());
  EXPECT_LT(log2_relative_error(value_of(out, 0), compute(mpfr_expm1, Real(1))), -71);
}

// The range ends at 22713, where e^x is about 2^32767.9; at 22714 it passes 2^32768 and the kernel
// overflows.
TEST(ExpKernels, ExtendedPairLessOneIsAccurate) {
  EXPECT_LT(
      worst_of(__libm_expm1l_k80, mpfr_expm1,
               {signed_binades(0x1p-80, 1), uniform(-1, 1), uniform(-70, 70), binades(64, 22713)}),
      -71);
}

TEST(ExpKernels, ExtendedPairsAtTheirLimits) {
  const auto outcome = [](auto kernel, long double x) {
    libm_k80_pair pair = {x, 0};
    const ScopedModes modes({});
    const auto k = kernel(&pair, &pair);
    return std::tuple(pair.hi, pair.lo, k, ScopedModes::flags());
  };
  using std::tuple;
  namespace flag = fp::flag;
  EXPECT_EQ(outcome(__libm_expl_k80, 0x1p22), tuple(infinity, 0, infinity, 0u));
  EXPECT_EQ(outcome(__libm_expl_k80, -0x1p22), tuple(0, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_exp2l_k80, 0x1p22), tuple(infinity, 0, INT_MAX, 0u));
  EXPECT_EQ(outcome(__libm_exp2l_k80, 0x1p22 - 1), tuple(1, 0, 4194303, 0u));
  EXPECT_EQ(outcome(__libm_exp10l_k80, -0x1p21), tuple(0, 0, INT_MIN, 0u));
  EXPECT_EQ(outcome(__libm_exp10l_k80, 0x1p-201), tuple(1, 0, 0, 0u));
  // e^-64 is about 2^-92, far below the last place of -1, so the result is inexact; at -infinity,
  // -1 is exact and no flag is due.
  EXPECT_EQ(outcome(__libm_expm1l_k80, -64), tuple(-1, 0, 0, flag::inexact));
  EXPECT_EQ(outcome(__libm_expm1l_k80, -infinity), tuple(-1, 0, 0, 0u));
  EXPECT_EQ(outcome(__libm_expm1l_k80, 22714),
            tuple(infinity, 0, 0, flag::overflow | flag::inexact));
  // 8192 / ln 2 is about 11818.56, and k is the nearest integer.
  EXPECT_EQ(std::get<2>(outcome(__libm_expm1l_k80, 8192)), 11819);

  // Single elements are compared because a NaN in hi would make whole tuples unequal. The kernels
  // differ here: exp2l raises invalid, expl stays silent.
  const long double signalling = fp::from_fields(0x7fff, 0x8000000000000001);
  EXPECT_EQ(std::get<3>(outcome(__libm_exp2l_k80, signalling)), flag::invalid);
  EXPECT_EQ(std::get<3>(outcome(__libm_expl_k80, signalling)), 0u);
  EXPECT_EQ(std::get<2>(outcome(__libm_exp10l_k80, signalling)), INT_MIN);
}

}  // namespace
}  // namespace vorn::test
