/*
 * Checks kernels that return x^2 + y^2 as an unevaluated pair and an exponent, the sum being (hi +
 * lo) * 2^scale, first on random arguments, then on exact cases.
 */
#include <gtest/gtest.h>

#include "explog/root/kernels.h"
#include "support/real.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

template <class T>
void expect_accurate_everywhere(T (*kernel)(fp::Pair<T>*, T, T)) {
  using Format = fp::Format<T>;
  constexpr int lowest = Format::min_exponent - Format::fraction_bits;
  Random random;
  for (int exponent = lowest; exponent < Format::max_exponent; ++exponent) {
    const Real large = scaled(1 + random.fraction(), exponent);
    const T x = static_cast<T>(large);
    // Up to some 80 binades below x and of opposite sign; it may round to zero.
    const T y = static_cast<T>(-scaled(large * random.fraction(), -random.between(0, 80)));
    fp::Pair<T> sum;
    const T scale = random.coin() ? kernel(&sum, x, y) : kernel(&sum, y, x);
    // The pair is added in Real, since a sum in T would lose lo; for 53 digits the bound is
    // 2^-102.
    ASSERT_LT(log2_relative_error(scaled(Real(sum.hi) + sum.lo, static_cast<long>(scale)),
                                  Real(x) * x + Real(y) * y),
              4 - 2 * Format::digits)
        << x << " " << y;
  }
}

TEST(SumOfSquares, HasTwiceThePrecisionInEveryBinade) {
  expect_accurate_everywhere(__libm_hypot2_k64);
  expect_accurate_everywhere(__libm_hypot2l_k80);
}

TEST(SumOfSquares, ScalesInFixedSteps) {
  libm_k64_pair sum;
  EXPECT_EQ(__libm_hypot2_k64(&sum, 3, 4), 0);
  EXPECT_TRUE(sum.hi == 25 && sum.lo == 0);
  EXPECT_EQ(__libm_hypot2_k64(&sum, 0x1p700, 1), 2052);
  // 2^1400 overflows double: 1400 - 2052 = -652, where the 1 underflows.
  EXPECT_TRUE(sum.hi == 0x1p-652 && sum.lo == 0);
  EXPECT_EQ(__libm_hypot2_k64(&sum, 0, 0x1p-402), -1026);
  EXPECT_EQ(__libm_hypot2_k64(&sum, 0.0, -0.0), 0);
  // Bits are compared because == takes -0 for 0.
  EXPECT_TRUE(fp::bits(sum.hi) == 0 && fp::bits(sum.lo) == fp::bits(-0.0));

  libm_k80_pair long_sum;
  EXPECT_EQ(__libm_hypot2l_k80(&long_sum, 0x1p9000L, 0x1p9000L), 32772);
  // 2 * 2^18000 = 2^18001, and 18001 - 32772 = -14771.
  EXPECT_EQ(long_sum.hi, 0x1p-14771L);
}

}  // namespace
}  // namespace vorn::test
