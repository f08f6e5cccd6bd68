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
