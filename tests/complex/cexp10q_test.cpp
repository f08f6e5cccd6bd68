// 10^(x + iy) in binary128 where y ln 10 lies beyond the range. Its angle is the product y ln 10
// rounded as binary128 arithmetic rounds it, with no bound on the exponent: a quarter of it is
// a binary128 number.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/accuracy.h"
#include "support/machine.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

namespace flag = fp::flag;

constexpr Kind quad = kind_of<Quad>;

// ln 10 as the library holds it, rounded to nearest.
const Real ln10 = Real(0x1.26bb1bbb5551582dd4adac5705a6p1Q);

// cos and sin of 4 t, for t = y/4 ln 10 rounded in that direction.
Reals unit_vector(Quad y, Rounding direction) {
  const Value quarter = Value::rounded(scaled(Real(y), -2) * ln10, quad, direction);
  const Real angle = scaled(quarter.real(), 2);
  return {compute(mpfr_cos, angle), compute(mpfr_sin, angle)};
}

TEST(BinaryQuadExponential, TenToAHugeImaginaryPartTurnsByTheRoundedProduct) {
  const auto cexp10q = symbol("__cexp10q");
  const Signature exponential = signature<vorn_complex_quad(vorn_complex_quad)>();
  Random random("__cexp10q huge angles");
  std::vector<Quad> parts = {0x1.ffffffffffffffffffffffffffffp16383Q, 0x1.8p16383Q, 0x1.c0p16382Q};
  for (int i = 0; i < 200; ++i) {
    const Real y = scaled(1 + random.fraction(), 16383) * Real(random.coin() ? 1 : -1);
    parts.push_back(static_cast<Quad>(y));
  }

  double worst = 0;
  for (const Quad y : parts) {
    for (const Rounding direction : all_directions) {
      const Reals due = unit_vector(y, direction);
      for (const Quad x : {Quad{0}, Quad{-0.0}}) {
        const Outcome outcome =
            call(cexp10q, exponential, {Value::of(x), Value::of(y)}, {direction});
        EXPECT_EQ(outcome.flags & ~flag::denormal, flag::inexact)
            << to_string(Value::of(y)) << " " << name_of(direction);
        for (size_t i = 0; i < 2; ++i)
          worst = std::max(worst, ulp_error(outcome.outputs[i], due[i], 1));
      }
      // An infinite modulus keeps the signs of the angle's factors.
      const Outcome infinite =
          call(cexp10q, exponential, {Value::parse("inf", quad), Value::of(y)}, {direction});
      EXPECT_EQ(infinite.flags & flag::invalid, 0U);
      for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(infinite.outputs[i].real().is_infinite());
        EXPECT_EQ(infinite.outputs[i].real().sign_bit(), due[i].sign_bit());
      }
    }
  }
  // Two doublings of the angle, from a sine and cosine within an ulp: measured 5.5 ulps of 1.
  EXPECT_LT(worst, 6);
}

}  // namespace
}  // namespace vorn::test
