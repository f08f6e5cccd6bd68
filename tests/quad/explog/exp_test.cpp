#include <gtest/gtest.h>
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/tables.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

// The 2 * reach + 1 entries from `first` on are 2^(k/denominator) - offset, for |k| <= reach.
void expect_powers(const libm_k80_pair* first, int reach, int denominator, int offset) {
  for (int k = -reach; k <= reach; ++k) {
    const Real exact = compute(mpfr_exp2, Real(k) / denominator) - offset;
    const auto [hi, lo] = first[reach + k];
    EXPECT_EQ(hi, static_cast<long double>(exact)) << k << '/' << denominator;
    EXPECT_EQ(lo, static_cast<long double>(exact - hi)) << k << '/' << denominator;
  }
}

TEST(QuadExp, ExportedTablesHoldTheirPowers) {
  expect_powers(__libm128_expq_tz_table, 64, 128, 0);
  expect_powers(__libm128_expq_tz_table + 129, 64, 16384, 0);
  expect_powers(__libm128_expq_tm1z_table, 64, 128, 1);
  expect_powers(__libm128_expq_tm1z_table + 129, 64, 16384, 1);
  expect_powers(__libm128_expq_table_256m1x, 128, 256, 1);
}

TEST(QuadExp, SinhcoshStoresTheCosineLast) {
  Quad both = 0;
  __sinhcoshq(-2, &both, &both);
  EXPECT_EQ(Value::of(both), Value::of(__coshq(2)));
}

}  // namespace
}  // namespace vorn::test
