#include <gtest/gtest.h>

#include "fp/fp.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

template <class T>
void expect_exact_pairs() {
  Random random;
  const auto sum = [](fp::Pair<T> pair) { return Real(pair.hi) + pair.lo; };
  for (int count = 0; count < 1000; ++count) {
    const T a = signed_binades(1e-9, 1e9).draw<T>(random);
    const T b = signed_binades(1e-9, 1e9).draw<T>(random);
    ASSERT_TRUE(sum(fp::two_sum(a, b)) == Real(a) + b);
    ASSERT_TRUE(sum(fp::two_product(a, b)) == Real(a) * b);
  }
}

TEST(Primitives, SumsAndProductsAreExact) {
  expect_exact_pairs<double>();
  expect_exact_pairs<long double>();
}

TEST(Primitives, EveryDirectionIsSeenAndCanBeIgnored) {
  for (const Rounding direction : all_directions) {
    const ScopedModes modes({direction});
    const bool directed = direction != Rounding::nearest;
    if (feature_level() >= 7) {
      EXPECT_EQ(fp::is_directed<fp::Probe::sse41>(), directed);
    }
    EXPECT_EQ(fp::is_directed<fp::Probe::mxcsr>(), directed);
    EXPECT_EQ(ScopedModes::flags(), 0);
    EXPECT_EQ(fp::is_directed(), directed);

    for (const auto& [x, n] : {std::pair{1e-30, 0}, {-1e-30, 0}, {2.75, 3}, {-2.25, -2}}) {
      EXPECT_EQ(fp::round_to_nearest(fp::opaque(x)).integer, n);
      EXPECT_EQ(fp::round_to_nearest(fp::opaque<long double>(x)).integer, n);
    }
  }
}

// The oracle must be able to tell a wrong result.
TEST(Primitives, ErrorsAreMeasuredInLastPlaces) {
  EXPECT_EQ(ulp_error(Value::of(1.0), Real(1) + 0x1p-53), 0.5);
  EXPECT_EQ(ulp_error(Value::of(1.0f), Real(1) - 0x1p-24), 1);
  EXPECT_EQ(ulp_error(Value::of(0.0L), scaled(3, -16445)), 3);
  EXPECT_EQ(ulp_error(Value::of(fp::infinity<double>), fp::max_finite<double>), 1);
  EXPECT_GT(ulp_error(Value::parse("nan", kind_of<Quad>), 1), 1e300);
}

}  // namespace
}  // namespace vorn::test
