#include <gtest/gtest.h>
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/tables.h"
#include "quad/support.h"
#include "support/machine.h"
#include "support/real.h"

namespace vorn::test {
namespace {

TEST(QuadLog, EveryPowerOfTenIsExact) {
  Quad power = 1;
  for (int n = 1; n <= 48; ++n) {
    power *= 10;
    const ScopedModes modes({});
    EXPECT_TRUE(__log10q(power) == n && ScopedModes::flags() == 0) << n;
  }
}

// Where 1 + x is exact in 64 bits, log1p's paths by the tables and by the series near zero reduce
// 1 + x as log reduces it, so the two agree to the bit and not just to an ulp.
TEST(QuadLog, Log1pOfAShortArgumentIsTheLogarithmOfItsSuccessor) {
  const Quad arguments[] = {Quad{0x1p-10} + 0x1p-20, Quad{-0.25} - 3 * Quad{0x1p-33},
                            Quad{5} + 0x1p-40};
  for (const Quad x : arguments) {
    for (const Rounding direction : all_directions) {
      const ScopedModes modes({.sse = direction});
      EXPECT_TRUE(fp::bits(__log1pq(x)) == fp::bits(__logq(1 + x)))
          << (&x - arguments) << ' ' << static_cast<int>(direction);
    }
  }
}

TEST(QuadLog, SeedLogarithmsBelongToTheSeeds) {
  const auto& [leading, lo] = __libm128_logq_table_256x;
  for (int row = 0; row < 288; ++row) {
    const float seed =
        row < 256 ? __libm128_rcpq_table_256f[row] : 2 * __libm128_rcpq_table_256f[row - 32];
    const Real sum = Real(leading[row].hi) + leading[row].lo + lo[row];
    EXPECT_LT(log2_relative_error(sum, -compute(mpfr_log, Real(seed))), -192) << row;
  }
}

}  // namespace
}  // namespace vorn::test
