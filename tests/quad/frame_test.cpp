/*
 * Checks the frame that quad routines run in, and the helpers that give results at the edges of
 * the format. A probe run inside the frame reports the direction it was handed and the modes it
 * found, and the test then looks at the caller's modes and flags. The helpers are compared with
 * exact values rounded by the reference.
 */
#include "quad/frame.h"

#include <gtest/gtest.h>

#include "support/machine.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

struct Seen {
  Rounding passed;
  bool working_modes;
};

Seen look_and_overflow(Rounding direction) {
  fp::raise_overflow();
  return {direction, fp::holds<fp::Mode::nearest | fp::Mode::extended>()};
}

TEST(QuadFrame, ForcesTheModesAndGivesThemBack) {
  for (const Rounding sse : all_directions) {
    for (const Rounding x87 : all_directions) {
      for (const bool short_precision : {false, true}) {
        const ScopedModes modes({sse, x87, true, true, short_precision, fp::flag::invalid});
        const Seen seen = quad::in_frame<look_and_overflow>();
        EXPECT_TRUE(seen.passed == sse && seen.working_modes && modes.intact());
        // The invalid flag set beforehand must survive, and the overflow raised inside must come
        // out to the caller with inexact beside it.
        EXPECT_EQ(ScopedModes::flags(), fp::flag::invalid | fp::flag::overflow | fp::flag::inexact);
      }
    }
  }
}

TEST(QuadFrame, NudgesRoundAsTheTrueValueWould) {
  for (const Quad c : {quad::one, -quad::one, quad::min_subnormal, -fp::max_finite<Quad>}) {
    for (const Rounding direction : all_directions) {
      const auto rounded = [&](const Real& x) {
        return Value::rounded(x, kind_of<Quad>, direction);
      };
      // 2^-200 of c lies far below its 113 digits, so only the side it falls on can matter.
      const Real hair = scaled(c, -200);
      EXPECT_EQ(Value::of(quad::nudge_away(c, direction)), rounded(c + hair));
      EXPECT_EQ(Value::of(quad::nudge_toward_zero(c, direction)), rounded(c - hair));
      // Even the largest c lands near 2^-23616 here, and the smallest near 2^23506 on the next
      // line, both outside the format.
      EXPECT_EQ(Value::of(quad::underflowed(c < 0, direction)), rounded(scaled(c, -40000)));
      EXPECT_EQ(Value::of(quad::overflowed(c < 0, direction)), rounded(scaled(c, 40000)));
    }
  }
}

TEST(QuadFrame, ScaledSplitsAreExact) {
  Random random;
  for (int count = 0; count < 1000; ++count) {
    const Quad x = (count % 2 ? all_finite() : signed_binades(0, 0x1p-16380L)).draw<Quad>(random);
    const auto [value, exponent] = quad::split_normalised(x);
    ASSERT_TRUE(value.hi >= 1 && value.hi < 2);
    ASSERT_TRUE(scaled(Real(value.hi) + value.lo, exponent) == abs(Real(x)));
  }
}

}  // namespace
}  // namespace vorn::test
