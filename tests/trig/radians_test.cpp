/*
 * Tests trigonometric entry points that are called directly, with a mode or with results in
 * registers. HugeEntry ties a function with two outputs to the MPFR reference and mode bit of
 * each; check_all supplies arguments, modes and rounding directions, and check makes one call and
 * judges both outputs. One further test pins a single tangent to its exact bits, and the last
 * compares a kernel bit for bit with __libm_sincosf_ex.
 */
#include <gtest/gtest.h>
#include <vorn/trig.h>

#include "fp/bits.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

constexpr Rounding directions[] = {Rounding::nearest, Rounding::downward, Rounding::upward,
                                   Rounding::toward_zero};

// An entry that stores one or two functions of its argument, as the bits of a mode select them.
template <class T>
struct HugeEntry {
  struct Slot {
    int mode_bit;
    int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  };

  void (*function)(T*, int, T);
  // In the order of the outputs, which is not that of the bits: for the tangent and cotangent, bit
  // 2 selects out[0] and bit 1 selects out[1].
  Slot slots[2];
  double bound;
  double directed_bound;

  void check(T x, int mode, const Modes& modes) const {
    // A marker that shows whether an output was written: one whose bit is clear must still hold it
    // after the call.
    constexpr T untouched = 77;
    T out[2] = {untouched, untouched};
    {
      // The modes are set for the call alone, and intact() is asked while they should still hold.
      // The reference and the comparisons come after the block, outside these modes.
      const ScopedModes scope(modes);
      function(out, mode, x);
      ASSERT_TRUE(scope.intact());
    }
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << std::hexfloat << x << ", mode " << mode << ", slot " << i);
      if ((mode & slots[i].mode_bit) == 0) {
        ASSERT_EQ(out[i], untouched);
        continue;
      }
      const Real exact = compute(slots[i].reference, Real(x));
      ASSERT_LE(ulp_error(Value::of(out[i]), exact),
                modes.sse == Rounding::nearest ? bound : directed_bound);
      // The sign has its own check because +0 and -0 are equal in value. It is waived where the
      // exact result is NaN.
      ASSERT_TRUE(exact.is_nan() || fp::sign_bit(out[i]) == exact.sign_bit());
    }
  }

  void check_all(std::initializer_list<double> thresholds) const {
    for (const T x : {T{0}, -T{0}, T(1e22), T(1e-20), fp::infinity<T>, T(__builtin_nan(""))})
      for (const Rounding direction : directions) check(x, 7, {.sse = direction});

    std::vector<Range> ranges = {uniform(-10, 10), signed_binades(0x1p-40, 0x1p40),
                                 signed_binades(1, fp::max_finite<T>), beside(pi() / 2)};
    for (const double threshold : thresholds) ranges.push_back(beside(threshold));
    Random random;
    for (const Range& range : ranges) {
      for (int i = 0; i < 1000; ++i) {
        // The mode changes with each draw and the direction after every eight, so 32 draws pair
        // each mode with each direction; draw 13 has mode 5 and downward. The coin turns about
        // half of the draws to nearest. Modes 4 to 7 also set a bit that belongs to no slot and
        // must not change which outputs are stored.
        const Modes modes = {.sse = random.coin() ? Rounding::nearest : directions[i / 8 % 4],
                             .short_precision = random.coin()};
        // A fatal assertion only returns from check, so without this wrapper the loop would go on
        // after a failure.
        ASSERT_NO_FATAL_FAILURE(check(range.draw<T>(random), i % 8, modes));
      }
    }
  }
};

TEST(HugeEntries, SineAndCosine) {
  const HugeEntry<double> entry = {__libm_sincos_huge, {{1, mpfr_cos}, {2, mpfr_sin}}, 1.46, 3};
  entry.check_all({0x1p21, 0x1p30});
}

TEST(HugeEntries, FloatSineAndCosine) {
  const HugeEntry<float> entry = {__libm_sincosf_huge, {{1, mpfr_cos}, {2, mpfr_sin}}, 0.505, 1.01};
  entry.check_all({0x1.921fb6p24});
}

TEST(HugeEntries, TangentAndCotangent) {
  const HugeEntry<double> entry = {__libm_tancot_huge, {{2, mpfr_tan}, {1, mpfr_cot}}, 0.505, 1.01};
  entry.check_all({0x1p21, 0x1p30});
}

// Three pieces of pi/4 serve below 2^21. From them this tangent comes out correctly rounded; the
// four pieces that serve above would give the next double up.
TEST(HugeEntries, TangentBelow2p21TakesThreePiecesOfPi) {
  double out[2];
  // Mode 2 asks for the tangent alone, so out[1] stays uninitialised and must not be read.
  __libm_tancot_huge(out, 2, 0x1.c4d9bfb3b0b9p20);
  EXPECT_EQ(out[0], 0x1.15b000b1985a4p1);
}

TEST(HugeEntries, FloatTangentAndCotangent) {
  const HugeEntry<float> entry = {__libm_tancotf_huge, {{2, mpfr_tan}, {1, mpfr_cot}}, 0.505, 1.01};
  entry.check_all({0x1p23});
}

// Read as a complex double, whose parts come in the same two registers. The accuracy is that of
// __libm_sincosf_ex, which has a row.
TEST(RegisterPair, FloatKernelReturnsTheResultsOfSincosfInTwoRegisters) {
  const auto kernel =
      reinterpret_cast<vorn_complex_double (*)(float)>(symbol("__libm_sse2_sincosf"));
  for (const float x : {-0.0f, 0x1p-149f, 1e-20f, 1.0f, -8191.5f, 8192.0f, 1e30f}) {
    for (const Rounding direction : directions) {
      const ScopedModes scope({.sse = direction});
      float sine, cosine;
      __libm_sincosf_ex(x, &sine, &cosine);
      const vorn_complex_double registers = kernel(x);
      // Each float lies in the low half of its register. Comparing bits also tells -0 from +0,
      // which matters for the first argument.
      EXPECT_EQ(fp::low_word(__real__ registers), fp::bits(sine)) << x;
      EXPECT_EQ(fp::low_word(__imag__ registers), fp::bits(cosine)) << x;
    }
  }
}

}  // namespace
}  // namespace vorn::test
