/*
 * Calls one double fdim form with the overflow flag already in its starting modes, to see that
 * errno follows its own subtraction alone: largest - -largest overflows and gives ERANGE, while
 * largest - -1 merely rounds down and leaves 0.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "support/machine.h"

namespace vorn::test {
namespace {

// Rounding downward, both differences are the largest double.
TEST(Fdim, TellsItsOwnOverflowFromAnEarlierOne) {
  constexpr double largest = fp::max_finite<double>;
  for (const auto& [y, error_number] : {std::pair{-largest, ERANGE}, std::pair{-1.0, 0}}) {
    const Outcome outcome = call(symbol("__libm_fdim_e7"), signature<double(double, double)>(),
                                 {Value::of(largest), Value::of(y)},
                                 {.sse = Rounding::downward, .flags = fp::flag::overflow});
    EXPECT_EQ(outcome.outputs[0].as<double>(), largest);
    EXPECT_EQ(outcome.error_number, error_number);
  }
}

}  // namespace
}  // namespace vorn::test
