/*
 * Tests the functions that take multiples of pi/2 or pi/4 from an argument and return a count and
 * a remainder. The arguments come from every binade of a range, from beside multiples of pi/2 and
 * from a chosen list; expect_reduced then derives the exact remainder with MPFR and compares. The
 * count matters only modulo a full turn of eight octants. The last test ignores the results and
 * checks that the modes survive.
 */
#include "trig/reduction/reduction.h"

#include <gtest/gtest.h>

#include "support/machine.h"
#include "support/sampling.h"

namespace vorn::test {
namespace {

// The double that lies nearest to a multiple of pi/2.
constexpr double hardest = 6381956970095103 * 0x1p797;

// Checks x = octants * pi/4 + remainder (mod 2 pi), with a remainder of at most `limit` octants.
void expect_reduced(const Real& x, int octants, const Real& remainder, double limit, int bits) {
  // The angle is turned back by the counted octants with the addition formulas, and atan2 gives
  // what is left. For x = 2 and 2 octants, s = 1 and c = 0, so the result is atan2(-cos 2, sin 2)
  // = 0.429, which is 2 - pi/2.
  const Real sine = compute(mpfr_sin, x);
  const Real cosine = compute(mpfr_cos, x);
  // The mask also serves negative counts: -3 becomes 5, the same angle.
  const Real turn_back = Real(octants & 7) / 4;
  const Real s = compute(mpfr_sinpi, turn_back);
  const Real c = compute(mpfr_cospi, turn_back);
  const Real exact = compute(mpfr_atan2, sine * c - cosine * s, cosine * c + sine * s);
  EXPECT_LT(log2_relative_error(remainder, exact), -bits) << std::hexfloat << (long double)x;
  EXPECT_LE(double(abs(remainder) * 4 / pi()), limit) << std::hexfloat << (long double)x;
}

// Rounds an odd count up to the next even one: 3 gives 4, 4 stays, and 7 gives 8, a full turn that
// expect_reduced masks to 0.
int even_above(int count) { return (count & 7) + (count & 1); }

// Arguments from every binade of the range, and next to multiples of pi/2 in the lower ones.
template <class T>
std::vector<T> arguments(const Real& low, const Real& high, std::vector<T> chosen) {
  Random random;
  for (int i = 0; i < 5000; ++i) chosen.push_back(binades(low, high).draw<T>(random));
  for (int i = 0; i < 1000; ++i) {
    // Adding 1 keeps the multiple from being zero.
    const long multiple = binades(low, 0x1p40).draw(random, kind_of<T>).to_integer() + 1;
    chosen.push_back(Value::rounded(pi() / 2 * multiple, kind_of<T>).template as<T>());
  }
  return chosen;
}

TEST(Reduce, DoubleByQuadrants) {
  for (const double magnitude :
       arguments<double>(0.1, 0x1.fp1023, {0x1p-1074, 0x1p23, 0x1p30, 1e22, hardest})) {
    for (const double x : {magnitude, -magnitude}) {
      double out[2];
      const int quadrant = __libm_reduce_pio2d(out, x);
      EXPECT_EQ(quadrant & ~3, 0);
      // The low part must be too small to change the high part when added to it.
      EXPECT_EQ(out[0] + out[1], out[0]);
      expect_reduced(x, 2 * quadrant, Real(out[0]) + out[1], 1 + 0x1p-18, 68);
    }
  }
}

TEST(Reduce, DoubleByOctants) {
  int offset = 0;
  for (const double x :
       arguments<double>(0x1p29, 0x1.fp1023, {0x1p29, hardest, 0x1.d1bc73651174bp753})) {
    double remainder;
    const int count = __libm_reduce_pi04d(&remainder, offset, x);
    // The offset acts as octants added to x before the reduction, so it is taken off the count
    // again: offset 3 and count 5 stand for 6 - 3 = 3 octants.
    expect_reduced(x, even_above(count) - offset, remainder, 1.16, 50);
    // Steps of 3 modulo 8 pass through all eight offsets: 0, 3, 6, 1, 4, 7, 2, 5.
    offset = (offset + 3) % 8;
  }
}

TEST(Reduce, FloatByOctants) {
  for (const float x : arguments<float>(0.1, 0x1.fp127, {0x1p23f, 0x1.fffffep22f})) {
    double remainder;
    const int count = __libm_reduce_pi04f(&remainder, x);
    EXPECT_EQ(count & ~7, 0);
    // Here an odd count goes down to the even one below, 5 to 4, unlike in even_above.
    expect_reduced(x, count & 6, remainder, 1.25, 36);
  }
}

TEST(Reduce, LongDoubleByOctants) {
  int offset = 0;
  for (const long double x : arguments<long double>(
           0.8, 0x1.fp16383L, {0x1p17L, 0x1p30L, hardest, 0x1.cbd9444bb8f6ab1ep776L})) {
    double out[2];
    const int count = __libm_reduce_pi04l(x, offset, out);
    expect_reduced(x, even_above(count) - offset, Real(out[0]) + out[1], 1 + 0x1p-10, 75);
    offset = (offset + 3) % 8;
  }
}

// Under the sanitizers this shows that no index or shift leaves its range.
TEST(Reduce, AnyBitPatternLeavesTheModesIntact) {
  Random random;
  for (int i = 0; i < 20000; ++i) {
    const auto narrow = hostile_value(random, kind_of<float>).as<float>();
    const auto x = hostile_value(random, kind_of<double>).as<double>();
    const auto wide = hostile_value(random, kind_of<long double>).as<long double>();
    // The modes are set after the draws, so they cover only the four reductions. The offset i runs
    // far beyond one turn.
    const ScopedModes modes({.sse = Rounding(i % 4), .short_precision = random.coin()});
    double out[2];
    __libm_reduce_pio2d(out, x);
    __libm_reduce_pi04d(out, i, x);
    __libm_reduce_pi04f(out, narrow);
    __libm_reduce_pi04l(wide, i, out);
    ASSERT_TRUE(modes.intact());
  }
}

}  // namespace
}  // namespace vorn::test
