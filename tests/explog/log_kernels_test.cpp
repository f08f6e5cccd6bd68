/*
 * Compares logarithm kernels, whose results may come as a head and a tail with a factor or an
 * exponent besides, with logarithms computed by MPFR. A drawn number is first brought into the
 * form a kernel takes, the parts of the result are joined again as a Real, and expect_accurate
 * holds the worst relative error of many draws below a power of two. Fixed cases cover poles,
 * infinities, arguments outside the domain and the flags they raise, then the normaliser of scaled
 * records and two tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "explog/log/kernels.h"
#include "explog/log/tables.h"
#include "fp/fp.h"
#include "support/machine.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

using Pair = libm_k80_pair;
using Scaled = libm_k80_scaled;

constexpr long double inf = fp::infinity<long double>;

Real ln(const Real& x) { return compute(mpfr_log, x); }
Real ln1p(const Real& x) { return compute(mpfr_log1p, x); }

template <class Record>
Real sum_of(const Record& x) {
  // The head becomes a Real before the tail is added, as a sum in the format of the parts would
  // round the tail away.
  return Real(x.hi) + x.lo;
}

Real value_of(const Scaled& x) { return scaled(sum_of(x), x.exponent); }

template <class T>
fp::Pair<T> pair_of(const Real& x) {
  // The tail is what rounding the head left over: 1 + 2^-70 gives a long double head of 1 and a
  // tail of 2^-70.
  const T hi = static_cast<T>(x);
  return {hi, static_cast<T>(x - hi)};
}

// With a head far from 1, which the exponent makes up for.
Scaled record_of(const Real& x) {
  // A number with exponent 0 gets a head with exponent 9000 and a record exponent of -9000, so a
  // kernel that overlooked the record's exponent would fail.
  const int exponent = x.exponent() - 9000;
  const Pair digits = pair_of<long double>(scaled(x, -exponent));
  return {digits.hi, digits.lo, exponent};
}

// `error` gives log2 of the relative error at a number drawn from a range.
void expect_accurate(std::initializer_list<Range> ranges, double bits,
                     double (*error)(const Real&)) {
  Random random;
  double worst = -1000;
  for (const Range& range : ranges)
    for (int i = 0; i < 2000; ++i)
      worst = std::max(worst, error(range.draw(random, kind_of<Quad>)));
  EXPECT_LT(worst, -bits);
}

TEST(LogKernels, DoubleKernelsAreAccurate) {
  expect_accurate({uniform(0.98, 1.02), binades(0x1p-1022, 0x1p1023)}, 33, [](const Real& drawn) {
    // The reference is taken of the rounded x: at 1 + 2^-20 a change of 2^-53 in x changes ln x by
    // 2^-33 of itself, as much as the whole bound.
    const auto x = static_cast<double>(drawn);
    return log2_relative_error(__libm_log_k32(x), ln(x));
  });
  expect_accurate({uniform(0.5, 2), uniform(0.98, 1.02), binades(0x1p-1074, 0x1p-1000),
                   binades(0x1p-1000, 0x1p1000), uniform(0x1p1023, 0x1.ffp1023)},
                  59, [](const Real& drawn) {
                    // Near 2^-1074 no tail fits below the head, so the reference is the logarithm
                    // of the pair and not of the number drawn.
                    const auto x = pair_of<double>(drawn);
                    libm_k64_pair out;
                    __libm_log_k64(&out, x.hi, x.lo);
                    return log2_relative_error(sum_of(out), ln(sum_of(x)));
                  });
}

TEST(LogKernels, DoublePairKernelKeepsTheLowPartOfTheLargestArguments) {
  libm_k64_pair with, without;
  __libm_log_k64(&with, 0x1p1023, 0x1p970);
  __libm_log_k64(&without, 0x1p1023, 0);
  // The tail is 2^-53 of the head and adds about 2^-53 to a logarithm near 709. Doubles there are
  // 2^-43 apart, so the difference has to come through the tails of the results.
  EXPECT_LT(log2_relative_error(sum_of(with) - sum_of(without), 0x1p-53), -20);
}

TEST(LogKernels, DoublePairKernelRaisesNoFlagOutsideItsDomain) {
  const ScopedModes modes({});
  libm_k64_pair out;
  __libm_log_k64(&out, -0.0, 0);
  EXPECT_TRUE(out.hi == -inf && out.lo == 0);
  __libm_log_k64(&out, fp::infinity<double>, 0);
  EXPECT_TRUE(out.hi == inf && out.lo == 0);
  __libm_log_k64(&out, -1, 0);
  EXPECT_TRUE(fp::is_nan(out.hi) && fp::is_nan(out.lo));
  // One reading covers the three calls: the pole and the negative argument must give their values
  // without divide_by_zero or invalid, which the long double kernels below do raise.
  EXPECT_EQ(ScopedModes::flags(), 0u);
}

TEST(LogKernels, ExtendedLogarithmsAreAccurate) {
  expect_accurate({uniform(0.5, 2), uniform(0.96, 1.07), beside(1 + 0x1p-15), beside(1 + 0x1p-60L),
                   binades(0x1p-16445L, 0x1p-16300L), binades(0x1p-16300L, 0x1p16383L)},
                  74, [](const Real& drawn) {
                    const Pair x = pair_of<long double>(drawn);
                    Pair out;
                    // The logarithm is the pair times the returned factor, so the pair by itself
                    // is not yet the result.
                    const long double factor = __libm_logl_k80(&out, x.hi, x.lo);
                    return log2_relative_error(sum_of(out) * factor, ln(sum_of(x)));
                  });
  expect_accurate({uniform(0.4, 2), beside(1 - 0x1p-30), all_positive()}, 74, [](const Real& x) {
    Scaled in = record_of(x), out;
    __libm_log_k80(&out, &in);
    return log2_relative_error(value_of(out), ln(x));
  });
}

TEST(LogKernels, ExtendedLogarithmsOfOnePlusXAreAccurate) {
  // The binades stop at 2^-16000, well above 2^-16445, so that the tail keeps its digits and the
  // logarithm of the drawn number can be the reference.
  const auto ranges = {uniform(-1, 2), signed_binades(0x1p-140, 0.5), binades(1, 0x1p140),
                       binades(0x1p16300L, 0x1.fp16383L), binades(0x1p-16000L, 0x1p16000L)};
  expect_accurate(ranges, 82, [](const Real& x) {
    const Pair in = pair_of<long double>(x);
    Pair out;
    const long double factor = __libm_log1pl_k80(&out, &in);
    return log2_relative_error(sum_of(out) * factor, ln1p(x));
  });
  expect_accurate(ranges, 82, [](const Real& x) {
    Scaled in = record_of(x), out;
    __libm_log1p_k80(&out, &in);
    return log2_relative_error(value_of(out), ln1p(x));
  });
}

TEST(LogKernels, ExtendedKernelsAtTheEndsOfTheirDomains) {
  Pair out;
  EXPECT_EQ(__libm_logl_k80(&out, 1, 0), 0);
  EXPECT_TRUE(out.hi == 0 && out.lo == 0);
  EXPECT_EQ(__libm_logl_k80(&out, 1, 0x1p-70L), 1);
  EXPECT_EQ(out.hi, 0x1p-70L);

  for (const long double gap : {0x1p-80L, 0x1p-16400L}) {
    const Pair above_pole = {-1, gap};
    __libm_log1pl_k80(&out, &above_pole);
    // Here 1 + x is the gap itself. The returned factor is not applied, so the pair has to be the
    // logarithm on its own.
    EXPECT_LT(log2_relative_error(sum_of(out), ln(gap)), -80);
  }

  // Rounded, the pair is -1, but 1 + x is negative.
  {
    const ScopedModes modes({});
    const Pair below_pole = {-1, -0x1p-80L};
    Scaled scaled_below_pole = {-1, -0x1p-80L, 0}, scaled_result;
    __libm_log1pl_k80(&out, &below_pole);
    __libm_log1p_k80(&scaled_result, &scaled_below_pole);
    EXPECT_TRUE(fp::is_nan(out.hi) && fp::is_nan(scaled_result.hi)) << out.hi;
    EXPECT_EQ(ScopedModes::flags() & ~fp::flag::inexact, fp::flag::invalid);
  }

  Scaled zero = {0, 0, 20000}, result;
  __libm_log1p_k80(&result, &zero);
  EXPECT_TRUE(result.hi == 0 && result.lo == 0);
}

TEST(LogKernels, ExtendedKernelsGiveTheIeeeSpecialValues) {
  const struct {
    long double x;
    long double log;
    uint32_t flags;
  } rows[] = {{0, -inf, fp::flag::divide_by_zero},
              {-0.5L, __builtin_nanl(""), fp::flag::invalid},
              {-inf, __builtin_nanl(""), fp::flag::invalid},
              {inf, inf, 0}};
  for (const auto& [x, log, flags] : rows) {
    const ScopedModes modes({});
    Pair pairs[2];
    // As 1 + (x - 1) is x, the four kernels owe the same logarithm. The subtractions are exact or
    // infinite and add no flag, and the exponent 7 changes neither a zero, an infinity nor a sign.
    Scaled records[2], in = {x, 0, 7}, scaled_less_one = {x - 1, 0, 0};
    const Pair less_one = {x - 1, 0};
    __libm_logl_k80(&pairs[0], x, 0);
    __libm_log1pl_k80(&pairs[1], &less_one);
    __libm_log_k80(&records[0], &in);
    __libm_log1p_k80(&records[1], &scaled_less_one);
    EXPECT_EQ(ScopedModes::flags(), flags) << x;
    for (const long double hi : {pairs[0].hi, pairs[1].hi, records[0].hi, records[1].hi})
      EXPECT_TRUE(fp::is_nan(log) ? fp::is_nan(hi) : hi == log) << x;
  }
}

TEST(LogKernels, NormaliserMovesTheExponentOut) {
  // A finite nonzero head gives its power of two to the exponent: 3 * 2^100 is 1.5 * 2^101, so
  // exponent 5 becomes 106 and the tail 2^40 becomes 2^-61. Beside a head of 1 a tail of 2^-255
  // stays and one of -2^-256 becomes +0, while a tail of -0 keeps its sign. Records with a zero or
  // infinite head come back unchanged.
  const struct {
    Scaled before;
    Scaled after;
  } rows[] = {{{0x3p100L, 0x1p40L, 5}, {1.5L, 0x1p-61L, 106}},
              {{-3, 0x1p-300L, 0}, {-1.5L, 0, 1}},
              {{1, 0x1p-255L, 0}, {1, 0x1p-255L, 0}},
              {{1, -0x1p-256L, 0}, {1, 0, 0}},
              {{2, -0.0L, 0}, {1, -0.0L, 1}},
              {{0x1p-16400L, 0x1p-16440L, 0}, {1, 0x1p-40L, -16400}},
              {{0, 3, 7}, {0, 3, 7}},
              {{-inf, 3, 7}, {-inf, 3, 7}}};
  for (auto [record, expected] : rows) {
    __libm_normalizel_k80(&record);
    // Comparing bits tells +0 from -0, which == would not.
    EXPECT_TRUE(fp::bits(record.hi) == fp::bits(expected.hi)) << record.hi;
    EXPECT_TRUE(fp::bits(record.lo) == fp::bits(expected.lo)) << record.lo;
    EXPECT_EQ(record.exponent, expected.exponent);
  }
}

// No logarithm of the library reads these two.
TEST(LogKernels, SpareTablesAgreeWithTheReciprocals) {
  for (int row = 0; row < 256; ++row) {
    const float r = __libm_rcp_table_256[row];
    EXPECT_EQ(__libm_double_rcp_table_256[row], r);
    // Taken from r as stored, so the rounding of the reciprocal does not count as an error of the
    // logarithm.
    const Real exact = -compute(mpfr_log2, Real(r));
    EXPECT_LT(log2_relative_error(sum_of(__libm_log2_table_256[row]), exact), -74);
  }
}

}  // namespace
}  // namespace vorn::test
