// The engine's kernels against MPFR, through their exported forms.
#include <gtest/gtest.h>

#include <algorithm>

#include "quad/engine/actions.h"
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels.h"
#include "quad/engine/oracle.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// The usual number of rounds in a random sweep. The root test takes ten times as many, as it
// divides them among the four rounding directions.
constexpr int samples = 3000;

// The fewest correct bits among the results that it has seen.
struct Accuracy {
  // Starts above any accuracy a 128-bit fraction can be expected to show, so the first inexact
  // result replaces it. With no results added it would pass every bound.
  double bits = 1000;

  // A relative error of 2^-124 counts as 124 bits. Since the minimum is kept, one poor sample is
  // enough to fail the check at the end of a test.
  void add(const quad::engine::Value& value, const Real& exact) {
    bits = std::min(bits, -log2_relative_error(real(value), exact));
  }
};

TEST(EngineKernels, RoundToIntegers) {
  constexpr uint64_t rule = static_cast<uint64_t>(quad::engine::IntegerRule::ties_to_even);
  Random random;
  for (int i = 0; i < samples; ++i) {
    // Even rounds take negative quarters from -0.25 to -10, so that exact ties turn up often. For
    // -2.5 the integer is -2, the remainder -0.5 and the low bits 2.
    const quad::engine::Value x =
        i % 2 ? draw(random, -3, 130) : unpacked(random.between(1, 40) / -4.0);
    quad::engine::Value integer, remainder;
    // The kernel must store 0 or 1, so a -1 that survives shows that it stored nothing.
    int64_t exact = -1;
    const uint64_t low_bits = quad::engine::__xnum_ux_rnd_to_int__(
        &x, rule | quad::engine::wants_remainder, &integer, &remainder, &exact);
    const Real nearest = compute(mpfr_rint_roundeven, real(x));
    ASSERT_TRUE(real(integer) == nearest);
    ASSERT_TRUE(abs(real(remainder) - (real(x) - nearest)) <= scaled(1, x.exponent - 128));
    ASSERT_EQ(exact, nearest == real(x));
    // Up to exponent 128 the fraction reaches down to the units bit, so the return value can be
    // checked as the integer's magnitude modulo 2^64.
    if (x.exponent <= 128) {
      ASSERT_TRUE(compute(mpfr_fmod, abs(nearest), Real(0x1p64)) == low_bits);
    }
    // All three outputs are optional. Leaving them out must not change the low bits returned.
    ASSERT_EQ(quad::engine::__xnum_ux_rnd_to_int__(&x, rule, nullptr, nullptr, nullptr), low_bits);
  }
}

TEST(EngineKernels, TakeRootsQuietlyInEveryDirection) {
  Random random;
  Accuracy accuracy;
  for (int i = 0; i < 10 * samples; ++i) {
    const quad::engine::Value x = draw_positive(random, -9, 9);
    quad::engine::Value root, reciprocal;
    {
      const ScopedModes modes({.sse = all_directions[i % 4]});
      // The direct flag selects the square root; with no flags the same kernel gives the
      // reciprocal root. Both must leave the status flags clear in each direction.
      quad::engine::__xnum_ux_sqrt_evaluation__(&x, quad::engine::root::direct, &root);
      quad::engine::__xnum_ux_sqrt_evaluation__(&x, 0, &reciprocal);
      ASSERT_EQ(modes.flags(), 0u);
    }
    accuracy.add(root, compute(mpfr_sqrt, real(x)));
    accuracy.add(reciprocal, compute(mpfr_rec_sqrt, real(x)));
  }
  EXPECT_GT(accuracy.bits, 124);
}

TEST(EngineKernels, RecogniseEveryExactRoot) {
  using namespace quad::engine::root;
  Random random;
  int missed = 0;
  for (int i = 0; i < 20000; ++i) {
    // Clearing eight bits leaves a root of at most 56 significant bits. Its square then needs at
    // most 112, which fits the 113 bits of a binary128 number, so every x here has an exact root.
    const quad::engine::Value root = {0, 0, (random.next() | quad::engine::top_bit) >> 8 << 8, 0};
    // The square of a fraction in [1/2, 1) can fall to 1/4, so it is normalised before it goes to
    // the kernel.
    const quad::engine::Value x = quad::engine::normalise(quad::engine::square(root));
    quad::engine::Value result;
    // With tells_exactness the return value says whether the root is exact, and a zero here counts
    // as a miss.
    missed += !quad::engine::__xnum_ux_sqrt_evaluation__(&x, direct | for_packing | tells_exactness,
                                                         &result);
  }
  EXPECT_EQ(missed, 0);
}

TEST(EngineKernels, Hypotenuse) {
  const quad::engine::Value three = unpacked(-3), four = unpacked(4);
  const quad::engine::Context quiet = {};
  quad::engine::Value result;
  Quad packed;
  // The return value is 1 when the root is exact, as for 3, 4 and 5, and 0 for the root of 10. The
  // sign of -3 makes no difference.
  EXPECT_EQ(quad::engine::__xnum_ux_hypot__(&three, &four, &result), 1);
  quad::engine::__xnum_pack__(&result, &packed, 0, 0, &quiet);
  EXPECT_TRUE(packed == 5);
  EXPECT_EQ(quad::engine::__xnum_ux_hypot__(&three, &quad::engine::one, &result), 0);
  quad::engine::__xnum_pack__(&result, &packed, 0, 0, &quiet);
  EXPECT_TRUE(packed == static_cast<Quad>(compute(mpfr_sqrt, Real(10))));
}

TEST(EngineKernels, Exponential) {
  Random random;
  Accuracy accuracy;
  quad::engine::Value result;
  for (int i = 0; i < samples; ++i) {
    // Most rounds use moderate exponents; every fourth reaches down to 2^-130, where the result is
    // one plus an amount below its last bit.
    quad::engine::Value x = draw(random, i % 4 ? -3 : -130, 16);
    x.low &= ~uint64_t{0x7fff};  // a binary128 number, whose reduction drops nothing
    quad::engine::__xnum_ux_exp__(&x, &result);
    accuracy.add(result, compute(mpfr_exp, real(x)));
  }
  EXPECT_GT(accuracy.bits, 121.5);

  quad::engine::__xnum_ux_exp__(&quad::engine::zero, &result);
  EXPECT_EQ(result, quad::engine::one);
  for (const int sign : {1, -1}) {
    // 70000 lies beyond the magnitudes drawn above, which stay under 2^16. There the kernel gives
    // 2^65536 or 2^-65536 instead of the true power, which is still far outside the binary128
    // range. The call also works in place.
    result = unpacked(sign * 70000);
    quad::engine::__xnum_ux_exp__(&result, &result);
    EXPECT_EQ(result, quad::engine::scale(quad::engine::one, sign * 65536));
  }
}

TEST(EngineKernels, HyperbolicFunctions) {
  using namespace quad::engine::hyperbolic;
  // The first result is of x itself, the second of |x|. With quotient the first is a ratio, such
  // as tanh, and the second its denominator, such as cosh.
  const struct {
    uint64_t flags;
    decltype(&mpfr_sinh) first;
    decltype(&mpfr_sinh) second;  // of |x|
  } functions[] = {{0x006 | sinh_first, mpfr_sinh, nullptr},
                   {0x440 | even, mpfr_cosh, nullptr},
                   {0x146 | sinh_first | both, mpfr_sinh, mpfr_cosh},
                   {0x046 | sinh_first | both | quotient, mpfr_tanh, mpfr_cosh},
                   {0x246 | both | quotient, mpfr_coth, mpfr_sinh}};
  Random random;
  Accuracy accuracy;
  for (int i = 0; i < samples; ++i) {
    const auto& [flags, first, second] = functions[i % 5];
    quad::engine::Value x = draw(random, -8, 8), results[2];
    x.low &= ~uint64_t{0x7fff};
    // Saved before the call, because the kernel clears the sign of x in place and the odd
    // functions need it for their reference.
    const Real argument = real(x);
    quad::engine::__xnum_ux_hyperbolic__(&x, flags, results);
    ASSERT_EQ(x.sign, 0u);
    accuracy.add(results[0], compute(first, argument));
    if (second) accuracy.add(results[1], compute(second, abs(argument)));
  }
  EXPECT_GT(accuracy.bits, 122);
}

TEST(EngineKernels, Logarithms) {
  Random random;
  Accuracy accuracy;
  quad::engine::Value result;
  for (int i = 0; i < samples; ++i) {
    // Odd rounds keep the magnitude between 1/2 and 2, where the logarithm passes through zero and
    // relative accuracy is hardest to hold.
    quad::engine::Value x = i % 2 ? draw(random, 0, 1) : draw(random, -16000, 16000);
    x.low &= ~uint64_t{1};  // which m - 1 would lose
    // The base-2 logarithm of a power of two is an integer, possibly zero, and returns 0 instead
    // of 1. Those cases are checked separately at the end.
    if (x.is_power_of_two()) continue;
    // A null factor leaves the logarithm in base 2, and ln2 turns it into the natural one. The
    // sign of x is ignored, hence the magnitude in the reference.
    ASSERT_EQ(quad::engine::__xnum_ux_log__(&x, nullptr, &result), 1);
    accuracy.add(result, compute(mpfr_log2, abs(real(x))));
    quad::engine::__xnum_ux_log__(&x, &quad::engine::ln2, &result);
    accuracy.add(result, compute(mpfr_log, abs(real(x))));

    // With s = (m - 1) / (m + 1), twice the inverse hyperbolic tangent of s is ln m. For m from
    // 1/sqrt(2) to sqrt(2) the magnitude of s stays below 0.1716, and the draw covers that up to
    // 0.1715.
    const quad::engine::Value s = unpacked(0.343 * (random.fraction() - 0.5));
    quad::engine::__xnum_ux_log_poly__(&s, &result);
    accuracy.add(result, 2 * compute(mpfr_atanh, real(s)));
  }
  EXPECT_GT(accuracy.bits, 122);

  for (const int n : {0, 20, -3}) {
    quad::engine::Value x = quad::engine::scale(quad::engine::one, n);
    // With a factor the result counts as inexact even for x = 1, whose logarithm is zero. Without
    // one, 2^20 gives exactly 20 and returns 0, also when the result overwrites x.
    EXPECT_EQ(quad::engine::__xnum_ux_log__(&x, &quad::engine::ln2, &result), 1);
    EXPECT_EQ(quad::engine::__xnum_ux_log__(&x, nullptr, &x), 0);
    EXPECT_TRUE(real(x) == n);
  }
}

TEST(EngineKernels, Power) {
  quad::engine::Value x = unpacked(8), y = unpacked(Real(1) / 3), result;
  // The return value is 1 for an exact power, the opposite of the logarithm's. A third is not
  // representable, so 8^(1/3) only comes close to 2 and returns 0, while 16^-1.25 is exactly 2^-5.
  // The base is overwritten: 8 leaves one behind.
  EXPECT_EQ(quad::engine::__xnum_ux_pow__(&x, &y, &result), 0);
  EXPECT_LT(log2_relative_error(real(result), 2), -124);
  EXPECT_EQ(x, quad::engine::one);

  x = unpacked(16), y = unpacked(-1.25);
  EXPECT_EQ(quad::engine::__xnum_ux_pow__(&x, &y, &result), 1);
  EXPECT_TRUE(real(result) == 0x1p-5);
}

// The sine of x plus some octants, for an x that may be huge.
Real shifted_sine(const Real& x, int64_t octants) {
  // An eighth of a turn is one octant, so this needs no rounded pi. The sum below is sin x cos a +
  // cos x sin a, with cos a taken as the sine two octants on. Adding a multiple of pi/4 to a huge
  // x directly would lose its low bits.
  const auto sine_of_octants = [](int64_t n) { return compute(mpfr_sinu, Real(n), 8); };
  return compute(mpfr_sin, x) * sine_of_octants(octants + 2) +
         compute(mpfr_cos, x) * sine_of_octants(octants);
}

TEST(EngineKernels, SineAndCosineInRadians) {
  Random random;
  Accuracy accuracy;
  for (int i = 0; i < samples; ++i) {
    const int64_t octants = random.between(-9, 9);
    // Adding the octants back gives an even number of eighths of a turn, so x lies beside a
    // multiple of pi/2, where the sine or the cosine nearly vanishes and reduction cancels most.
    // The 8 in the bound keeps the range from being empty, and 2 * 5 - 9 = 1 keeps the multiple
    // positive.
    const Real multiple = pi() / 4 * (2 * random.between(5, int64_t{1} << i % 60 | 8) - octants);
    const Real beside_multiple = multiple * (1 + scaled(1, -random.between(5, 140)));
    quad::engine::Value x = i % 3 == 0   ? draw(random, -5, 8)
                            : i % 3 == 1 ? draw(random, -200, 16384)
                                         : unpacked(beside_multiple);
    quad::engine::Value results[2], sine, reduced;
    ASSERT_EQ(quad::engine::__xnum_ux_sincos(&x, octants, quad::engine::circular::sine_and_cosine,
                                             results),
              1);
    accuracy.add(results[0], shifted_sine(real(x), octants));
    accuracy.add(results[1], shifted_sine(real(x), octants + 2));
    // Asking for the sine alone must give the same bits as asking for both, so the two paths may
    // not differ even in rounding.
    quad::engine::__xnum_ux_sincos(&x, octants, quad::engine::circular::sine, &sine);
    ASSERT_EQ(sine, results[0]);

    // The reduced angle plus the quadrants must give back the shifted angle. A quadrant is two
    // octants, hence the doubling.
    const int64_t quadrant = quad::engine::__xnum_ux_radian_reduce__(&x, octants, &reduced);
    ASSERT_LT(log2_relative_error(shifted_sine(real(reduced), 2 * quadrant), real(sine)), -120);
  }
  EXPECT_GT(accuracy.bits, 118);
}

TEST(EngineKernels, RadianReductionStaysInsideItsTable) {
  // These exponents lie past the largest binary128 number, which is below 2^16384, and run up to
  // the limit of the field. Only the form of the answer is checked: a quadrant from 0 to 3 and a
  // reduced angle below 1.
  for (const int32_t exponent : {16700, 17000, 1 << 20, INT32_MAX}) {
    const quad::engine::Value x = {0, exponent, quad::engine::top_bit, 0};
    quad::engine::Value reduced;
    const int64_t quadrant = quad::engine::__xnum_ux_radian_reduce__(&x, 0, &reduced);
    EXPECT_TRUE(quadrant >= 0 && quadrant < 4 && abs(real(reduced)) < 1) << exponent;
  }
}

TEST(EngineKernels, SineAndCosineInDegrees) {
  using namespace quad::engine::circular;
  Random random;
  Accuracy accuracy;
  for (int i = 0; i < samples; ++i) {
    const int64_t octants = random.between(-9, 9);
    quad::engine::Value x = i % 2 ? draw(random, -5, 18) : draw(random, 10, 200), results[2];
    x.low &= ~uint64_t{1};  // which x - 45 would lose
    const Real degrees = real(x) + 45 * octants;
    quad::engine::__xnum_ux_sincos(&x, octants, sine_and_cosine | in_degrees, results);
    accuracy.add(results[0], compute(mpfr_sinu, degrees, 360));
    accuracy.add(results[1], compute(mpfr_cosu, degrees, 360));
  }
  EXPECT_GT(accuracy.bits, 123);

  // 4095 * 2^200 is 4095 whole eights modulo 4095 of them, as any other multiple of 4095 eights:
  // 91 turns, or 364 quadrants.
  using namespace quad::engine::reduced;
  // The reduction word joins the quadrant count with a mark for a special remainder. 135 degrees
  // plus one octant is 180, so 2 with is_0; 405 is 4.5 quadrants and rounds up to 5, with is_45.
  // 120 leaves 30 as well, but its sine is sqrt(3)/2, and it gets no is_30.
  const struct {
    double degrees;
    int64_t octants;
    uint64_t reduction;
    int64_t sine_inexact, both_inexact;
  } cases[] = {{180, 0, 2 | is_0, 0, 0},
               {90, 0, 1 | is_0, 0, 0},
               {135, 1, 2 | is_0, 0, 0},
               {30, 0, is_30, 0, 1},
               {120, 0, 1, 1, 1},
               {30.5, 0, 0, 1, 1},
               {405, 0, 5 | is_45, 1, 1},
               {-90, 0, quadrant_field | is_0, 0, 0},
               {0x1.ffep211, 0, 364 | is_0, 0, 0}};
  for (const auto& [degrees, octants, reduction, sine_inexact, both_inexact] : cases) {
    SCOPED_TRACE(degrees);
    quad::engine::Value x = unpacked(degrees), results[2];
    EXPECT_EQ(quad::engine::__xnum_ux_degree_reduce__(&x, octants, results), reduction);
    // The return value is 1 if a requested result is inexact. At 30 degrees the sine is exactly
    // 1/2 and returns 0, but asking for the cosine too makes it 1.
    EXPECT_EQ(quad::engine::__xnum_ux_sincos(&x, octants, sine | in_degrees, results),
              sine_inexact);
    EXPECT_EQ(quad::engine::__xnum_ux_sincos(&x, octants, sine_and_cosine | in_degrees, results),
              both_inexact);
    // Exact zeros must come out positive, for example the sine of 180 degrees and the cosine of
    // -90.
    for (const quad::engine::Value& result : results)
      EXPECT_FALSE(result.is_zero() && result.is_negative());
  }
}

TEST(EngineKernels, Arctangent) {
  Random random;
  Accuracy accuracy;
  quad::engine::Value result;
  for (int i = 0; i < samples; ++i) {
    const quad::engine::Value y = draw(random, i % 4 ? -3 : -200, i % 4 ? 3 : 200),
                              x = draw(random, -1, 1);
    // Copies, because the kernel replaces both arguments with their magnitudes. The references
    // need the signs to find the right quadrant, and rise must be restored before the second call.
    quad::engine::Value rise = y, run = x;
    ASSERT_EQ(quad::engine::__xnum_ux_atan2__(&rise, &run, 0, &result), 1);
    ASSERT_TRUE(rise == abs(y) && run == abs(x));
    accuracy.add(result, compute(mpfr_atan2, real(y), real(x)));
    rise = y;
    // A null run stands for one, which makes this the plain arctangent of y.
    quad::engine::__xnum_ux_atan2__(&rise, nullptr, quad::engine::unit_of_degrees, &result);
    accuracy.add(result, compute(mpfr_atanu, real(y), 360));
  }
  EXPECT_GT(accuracy.bits, 123.5);

  // Equal magnitudes return 0, since 45 and -135 are exact in degrees. The two rows with a zero
  // argument return 1, although 180 and -90 are whole numbers too.
  const int cases[][4] = {{1, 1, 45, 0}, {-1, -1, -135, 0}, {0, -1, 180, 1}, {-3, 0, -90, 1}};
  for (const auto& [y, x, degrees, inexact] : cases) {
    quad::engine::Value rise = unpacked(y), run = unpacked(x);
    EXPECT_EQ(quad::engine::__xnum_ux_atan2__(&rise, &run, quad::engine::unit_of_degrees, &result),
              inexact);
    EXPECT_LT(log2_relative_error(real(result), degrees), -124);
  }
}

int64_t pair_of(quad::engine::Class x, quad::engine::Class y) {
  // Same layout as the classes returned by unpacking two operands.
  return static_cast<int>(x) << 4 | static_cast<int>(y);
}

// The other cases of the fix-up are among those of __pow_eq.
TEST(EngineKernels, FixUpPowersOfNegativeBases) {
  constexpr Quad infinity = fp::infinity<Quad>;
  const struct {
    Quad x, y;
    quad::engine::Parity parity;
    Quad expected;
  } cases[] = {{-infinity, 3, quad::engine::Parity::odd, -infinity},
               {-infinity, -3, quad::engine::Parity::odd, -0.0},
               {-infinity, 2, quad::engine::Parity::even, infinity},
               {-1, infinity, quad::engine::Parity::even, 1},
               {-0.5, infinity, quad::engine::Parity::even, 0}};
  for (const auto& [x, y, parity, expected] : cases) {
    // The fix-up works from the classes and the parity of y, which the caller supplies. An
    // infinite y goes in as even, so -1 to that power gives 1 and -0.5 gives a positive zero.
    const int64_t classes = pair_of(quad::engine::classify(x), quad::engine::classify(y));
    quad::engine::Value base = quad::engine::unpack(x), scratch;
    Quad result = 7;
    EXPECT_EQ(
        quad::engine::__xnum_tarvo_pow_fixup(classes, &result, &x, &base, &y, &scratch, parity),
        classes | quad::engine::delivered);
    // Comparing encodings tells -0, the result of -infinity to the power -3, from a positive zero.
    EXPECT_TRUE(fp::bits(result) == fp::bits(expected)) << std::hex << classes;
  }
}

TEST(EngineKernels, FixUpSpecialAngles) {
  constexpr Quad infinity = fp::infinity<Quad>;
  // Marks the pairs whose stored result the fix-up must leave alone. It can still have to raise
  // inexact for them, as for y = 1 and x = 0, where the angle is pi/2.
  constexpr Quad untouched = 7;
  const auto radians = [](int quarters) { return static_cast<Quad>(pi() * quarters / 4); };
  const struct {
    Quad y, x, in_degrees, in_radians;
    bool inexact;
  } cases[] = {{-infinity, -infinity, -135, radians(-3), true},
               {infinity, infinity, 45, radians(1), true},
               {-0.0, -0.0, -180, radians(-4), true},
               {-0.0, 0, -0.0, -0.0, false},
               {1, 0, untouched, untouched, true},
               {0, -1, untouched, untouched, true},
               {1, -infinity, untouched, untouched, true},
               {1, infinity, untouched, untouched, false},
               {0, 1, untouched, untouched, false}};
  for (const auto& [y, x, in_degrees, in_radians, inexact] : cases) {
    // Here y is the first operand, so its class takes the upper four bits, the reverse of the
    // power fix-up.
    const int64_t classes = pair_of(quad::engine::classify(y), quad::engine::classify(x));
    SCOPED_TRACE(classes);
    for (const bool wants_radians : {false, true}) {
      Quad result = untouched;
      const ScopedModes modes({});
      quad::engine::__xnum_tarvo_atan_fixup(classes | quad::engine::delivered, &result,
                                            wants_radians, true);
      // Multiples of 45 degrees are exact, so inexact is expected only in radians, and only where
      // the angle is not zero.
      EXPECT_EQ(modes.flags(), inexact && wants_radians ? fp::flag::inexact : 0);
      EXPECT_TRUE(fp::bits(result) == fp::bits(wants_radians ? in_radians : in_degrees));
    }
  }
}

// The order of the results needs no mending in this engine.
TEST(EngineKernels, OrderFixUpChangesNothing) {
  const ScopedModes modes({});
  // MXCSR holds the rounding control and exception masks as well as the status flags, so comparing
  // the whole register covers them together.
  const uint32_t before = fp::mxcsr::read();
  quad::engine::__xnum_d_tarvo_order_fixup();
  EXPECT_EQ(fp::mxcsr::read(), before);
  EXPECT_EQ(modes.flags(), 0);
}

}  // namespace
}  // namespace vorn::test
