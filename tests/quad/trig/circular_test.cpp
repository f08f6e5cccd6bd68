/*
 * Compares exported tables entry by entry with values from MPFR, then the joint sine and cosine
 * functions with the separate ones. Every comparison demands equality, with no tolerance in ulps.
 */
#include <gtest/gtest.h>
#include <vorn/quad_trig.h>

#include <algorithm>

#include "quad/trig/tables.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

void expect_entry(const libm_k80_pair& entry, const Real& exact) {
  EXPECT_EQ(entry.hi, static_cast<long double>(exact));
  // The difference is taken before rounding, so lo holds what hi lost.
  EXPECT_EQ(entry.lo, static_cast<long double>(exact - entry.hi));
}

TEST(QuadCircular, ExportedTablesHoldTheirValues) {
  for (int k = 0; k <= 512; ++k)
    expect_entry(__libm128_sincosq_table_512x[k], compute(mpfr_sinu, Real(k), 2048UL));
  for (int k = 0; k <= 90; ++k) {
    SCOPED_TRACE(k);
    expect_entry(__libm128_sincosdq_table_90x[k], compute(mpfr_sinu, Real(k), 360UL));
    // The remainder makes the last entry 0, where the tangent has its pole.
    expect_entry(__libm128_tancotdq_table1_90x[k], compute(mpfr_tanu, Real(k % 90), 360UL));
    // This is 2 / sin 2k degrees, or tan k + cot k: 2 at k = 45.
    expect_entry(__libm128_tancotdq_table2_90x[k],
                 k % 90 == 0 ? Real() : 2 / compute(mpfr_sinu, Real(k), 180UL));
  }
}

TEST(QuadCircular, ExportedTableHoldsTheAnglesOfItsNodes) {
  for (int k = 0; k <= 512; ++k) {
    SCOPED_TRACE(k);
    // The point goes round half a square: k = 0 gives the angle 0, 128 gives pi/4, 256 gives pi/2
    // and 512 gives pi.
    const Real x = std::clamp(256 - k, -128, 128);
    const Real y = std::min({k, 128, 512 - k});
    expect_entry(__libm128_atanq_table_128x[k], compute(mpfr_atan2, y, x));
  }
}

TEST(QuadCircular, SincosdEqualsSindAndCosd) {
  Random random;
  for (int i = 0; i < 10000; ++i) {
    const auto x = signed_binades(0x1p-8, 1000).draw<Quad>(random);
    Quad sine, cosine;
    __sincosdq(x, &sine, &cosine);
    ASSERT_EQ(Value::of(sine), Value::of(__sindq(x)));
    ASSERT_EQ(Value::of(cosine), Value::of(__cosdq(x)));
  }
}

TEST(QuadCircular, TheCosineIsStoredLast) {
  Quad both = 0;
  __sincosq(2, &both, &both);
  EXPECT_EQ(Value::of(both), Value::of(__cosq(2)));
  __sincosdq(2, &both, &both);
  EXPECT_EQ(Value::of(both), Value::of(__cosdq(2)));
}

}  // namespace
}  // namespace vorn::test
