#include <gtest/gtest.h>
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/tables.h"
#include "support/machine.h"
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

// Rounded in the caller's direction, sinh(-x) is -sinh(x) in the mirrored direction and cosh(-x) is
// cosh(x). sinhcosh gives the bits of both, except where it has series and exponentials of its own.
TEST(QuadExp, HyperbolicResultsKeepTheirSymmetries) {
  constexpr Rounding mirrored[] = {Rounding::nearest, Rounding::upward, Rounding::downward,
                                   Rounding::toward_zero};
  Random random;
  const Range range = signed_binades(0x1p-16382L, 11358);
  for (int i = 0; i < 4000; ++i) {
    const Quad x = range.draw<Quad>(random);
    const bool own_method = fp::magnitude_in<0x1p-10, 0x1p-2>(x);
    for (int d = 0; d < 4; ++d) {
      Quad sinh, cosh, both_sinh, both_cosh, even, odd;
      {
        const ScopedModes modes({.sse = all_directions[d]});
        sinh = __sinhq(x);
        cosh = __coshq(x);
        even = __coshq(-x);
        __sinhcoshq(x, &both_sinh, &both_cosh);
      }
      {
        const ScopedModes modes({.sse = mirrored[d]});
        odd = __sinhq(-x);
      }
      const std::string argument = to_string(Value::of(x));
      ASSERT_EQ(Value::of(-odd), Value::of(sinh)) << argument;
      ASSERT_EQ(Value::of(even), Value::of(cosh)) << argument;
      if (own_method) continue;
      ASSERT_EQ(Value::of(both_sinh), Value::of(sinh)) << argument;
      ASSERT_EQ(Value::of(both_cosh), Value::of(cosh)) << argument;
    }
  }
}

}  // namespace
}  // namespace vorn::test
