/*
 * Checks the floating-point building blocks (exact sums and products, pair arithmetic, reading an
 * encoding's parts) against results formed in the wider type Real or worked by hand. The
 * randomised tests draw operands, run the operation in the tested format, add hi and lo in Real
 * and compare with the same operation done in Real. The remaining tests use tables of chosen
 * inputs, and the last one tries the error measure itself on errors known beforehand.
 */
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
    // Magnitudes from 1e-9 to 1e9 span about 60 binades, so Real needs about 60 + 64 bits for a
    // long double sum and 128 for a product to serve as an exact reference.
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
    // The probes called so far must raise no flag. The call without a probe argument comes after
    // this check, so its flags are not tested.
    EXPECT_EQ(ScopedModes::flags(), 0);
    EXPECT_EQ(fp::is_directed(), directed);

    // The answer must not follow the current direction: upward would take 1e-30 to 1, downward
    // would take -2.25 to -3, and toward zero would take 2.75 to 2.
    for (const auto& [x, n] : {std::pair{1e-30, 0}, {-1e-30, 0}, {2.75, 3}, {-2.25, -2}}) {
      EXPECT_EQ(fp::round_to_nearest(fp::opaque(x)).integer, n);
      EXPECT_EQ(fp::round_to_nearest(fp::opaque<long double>(x)).integer, n);
    }
  }
}

// Pairs whose low part is at most half a last place of the head, and the sum they stand for.
template <class T>
fp::Pair<T> draw_pair(Random& random) {
  const T hi = signed_binades(1e-9, 1e9).draw<T>(random);
  const T fraction = signed_binades(1e-3, 1).draw<T>(random);
  // For a double head of 1 the low part is at most 2^-55, an eighth of the last place 2^-52; as
  // the head nears 2 it nears a quarter. Adding the parts to nearest therefore gives hi back.
  return {hi, fraction * hi * fp::pow2<T>(-fp::Format<T>::digits - 2)};
}

template <class T>
Real value_of(fp::Pair<T> pair) {
  // Converting hi first makes the addition happen in Real; in T the low part would be rounded
  // away.
  return Real(pair.hi) + pair.lo;
}

template <class T>
void expect_pair_arithmetic_within_bounds() {
  constexpr int digits = fp::Format<T>::digits;
  constexpr int half = (digits + 1) / 2;
  Random random;
  for (int count = 0; count < 1000; ++count) {
    const fp::Pair<T> a = draw_pair<T>(random);
    const fp::Pair<T> b = draw_pair<T>(random);
    // The bound is 16 units of 2^(-2 * digits): 2^-102 for double and 2^-124 for long double.
    ASSERT_LT(log2_relative_error(value_of(fp::product(a, b)), value_of(a) * value_of(b)),
              4 - 2 * digits);
    ASSERT_LT(log2_relative_error(value_of(fp::quotient(a, b)), value_of(a) / value_of(b)),
              4 - 2 * digits);

    // Heads of half the digits, as a split leaves them.
    const fp::Pair<T> c = fp::split<half + 1>(a.hi);
    const fp::Pair<T> d = fp::split<half + 1>(b.hi);
    // The division truncates: for double 3 * 53 / 2 is 79, which makes the bound 2^-74; for long
    // double it is 2^-91.
    ASSERT_LT(log2_relative_error(value_of(fp::short_product(c, d)), value_of(c) * value_of(d)),
              5 - 3 * digits / 2);
    if constexpr (!fp::Extended<T>) {
      ASSERT_LT(log2_relative_error(value_of(fp::short_product<MulAdd::fused>(c, d)),
                                    value_of(c) * value_of(d)),
                5 - 3 * digits / 2);
    }
    const T r = fp::split<half + 1>(1 / d.hi).hi;
    const Real e = 1 - value_of(d) * r;
    // With d * r = 1 - e, correcting r by the factor 1 + e + e * e gives (1 - e)(1 + e + e * e) =
    // 1 - e^3, hence the cube. The second term allows for rounding: for double and e = 2^-25 the
    // two are 2^-75 and 2^-76. If e is zero the bound is zero too, so the comparison must admit
    // equality.
    const Real bound = abs(e * e * e) + abs(e) * fp::pow2<T>(2 - digits);
    ASSERT_LE(abs(value_of(fp::reciprocal(d, r)) * value_of(d) - 1), bound);
  }
}

TEST(Primitives, PairProductsQuotientsAndReciprocalsMeetTheirBounds) {
  expect_pair_arithmetic_within_bounds<double>();
  expect_pair_arithmetic_within_bounds<long double>();
}

TEST(Primitives, PairArithmeticKeepsNaNAndTheSignOfZero) {
  const double nan = fp::infinity<double> - fp::infinity<double>;
  const fp::Pair<double> one{1, 0};
  const fp::Pair<double> minus_three{-3, 0};
  // The second pair hides its NaN in the low part, so the checks look at hi + lo rather than at
  // the head alone.
  for (const fp::Pair<double> x : {fp::Pair<double>{nan, 0}, fp::Pair<double>{1, nan}}) {
    EXPECT_TRUE(value_of(fp::product(x, one)).is_nan());
    EXPECT_TRUE(value_of(fp::short_product(one, x)).is_nan());
    EXPECT_TRUE(value_of(fp::quotient(x, one)).is_nan());
    EXPECT_TRUE(value_of(fp::quotient(one, x)).is_nan());
    EXPECT_TRUE(value_of(fp::reciprocal(x, 1.0)).is_nan());
  }
  for (const double zero : {0.0, -0.0}) {
    const fp::Pair<double> z{zero, 0};
    // Bits are compared because 0.0 == -0.0 holds. Only the head is read, since adding a low part
    // of +0 would turn -0 into +0.
    EXPECT_EQ(fp::bits(fp::product(z, minus_three).hi), fp::bits(-3 * zero));
    EXPECT_EQ(fp::bits(fp::short_product(minus_three, z).hi), fp::bits(-3 * zero));
    EXPECT_EQ(fp::bits(fp::quotient(z, minus_three).hi), fp::bits(zero / -3));
  }
  // Subnormal operands whose products stay exact, and the largest finite quotient of pairs.
  const fp::Pair<double> tiny{0x1p-1040, 0};
  EXPECT_EQ(value_of(fp::short_product(tiny, fp::Pair<double>{0x1p20, 0x1p-10})),
            Real(0x1p-1020) + 0x1p-1050);
  const fp::Pair<double> top{0x1p970, 0};
  EXPECT_EQ(value_of(fp::quotient(top, fp::Pair<double>{0x1p-20, 0})), Real(0x1p990));
}

// Quarter binades counted from 1/8: each binade holds four, the first starting at the origin.
TEST(Primitives, PiecesAreCountedFromTheOrigin) {
  // For example, 6 is 1.5 * 2^2, five binades above 2^-3 and two quarters into its own: 5 * 4 + 2
  // = 22. The second case is the last double below 0.15625, still in piece 0.
  const std::pair<double, uint64_t> cases[] = {
      {0.125, 0}, {0x1.3ffffffffffffp-3, 0}, {0.15625, 1}, {0.1875, 2}, {0.25, 4}, {0.3125, 5},
      {6.0, 22}};
  for (const auto& [x, piece] : cases) EXPECT_EQ((fp::piece_from<0.125, 2>(x)), piece) << x;
  EXPECT_EQ((fp::piece_from<1.0f, 0>(0x1.fffffep3f)), 3u);
}

// Each case worked by hand from the encoding: the significand with its leading bit, and the
// exponent of its last place, whatever the sign.
TEST(Primitives, IntegerSignificandsAreReadFromTheEncoding) {
  const auto expect = [](const auto& x, uint64_t significand, int exponent) {
    const auto [m, e] = fp::integer_significand(x);
    EXPECT_EQ(m, significand) << static_cast<long double>(x);
    EXPECT_EQ(e, exponent) << static_cast<long double>(x);
  };
  expect(1.0, uint64_t{1} << 52, -52);
  expect(-3.0, uint64_t{3} << 51, -51);
  expect(0x1.fffffffffffffp1023, (uint64_t{1} << 53) - 1, 971);
  expect(0x1p-1022, uint64_t{1} << 52, -1074);
  expect(0x1p-1074, 1, -1074);
  expect(-0.0, 0, -1074);
  expect(3.0f, uint32_t{3} << 22, -22);
  expect(0x1p-149f, 1, -149);
  expect(0x1.fffffcp-127f, (uint32_t{1} << 23) - 1, -149);
  expect(1.0L, uint64_t{1} << 63, -63);
  expect(-0x1p-16445L, 1, -16445);
  // An unnormal and a pseudo-denormal keep the significand that their bits hold.
  expect(fp::from_fields(1, uint64_t{1} << 62), uint64_t{1} << 62, -16445);
  // Exponent fields 0 and 1 share the last place 2^-16445, so this one is worth 2^63 * 2^-16445 =
  // 2^-16382, the smallest normal number.
  expect(fp::from_fields(0, uint64_t{1} << 63), uint64_t{1} << 63, -16445);
}

// floor(log2 |x|) worked by hand, for normal and subnormal numbers of every format, and a zero
// below them all.
TEST(Primitives, TrueExponentsAreThoseOfTheLeadingBit) {
  EXPECT_EQ(fp::true_exponent(-3.0), 1);
  EXPECT_EQ(fp::true_exponent(0x1p-1022), -1022);
  EXPECT_EQ(fp::true_exponent(0x1.ffffffffffffep-1023), -1023);
  EXPECT_EQ(fp::true_exponent(0x1.8p-1070), -1070);
  EXPECT_EQ(fp::true_exponent(-0x1p-1074), -1074);
  EXPECT_LT(fp::true_exponent(0.0), -1074);
  EXPECT_EQ(fp::true_exponent(0x1p-149f), -149);
  EXPECT_EQ(fp::true_exponent(0x1p-127f), -127);
  EXPECT_EQ(fp::true_exponent(0x1p-16445L), -16445);
  EXPECT_EQ(fp::true_exponent(0x1.8p-16400L), -16400);
  EXPECT_EQ(fp::true_exponent(0x1p-16494Q), -16494);
  EXPECT_EQ(fp::true_exponent(0x1.8p-16420Q), -16420);
  EXPECT_EQ(fp::true_exponent(0x1p-16383Q), -16383);
  EXPECT_EQ(fp::true_exponent(0x1p16383Q), 16383);
}

// The oracle must be able to tell a wrong result.
TEST(Primitives, ErrorsAreMeasuredInLastPlaces) {
  EXPECT_EQ(ulp_error(Value::of(1.0), Real(1) + 0x1p-53), 0.5);
  // Just below 1 the places are 2^-24 apart, half of those above, so the unit comes from the exact
  // value's binade; the unit of 1.0f itself would give 0.5.
  EXPECT_EQ(ulp_error(Value::of(1.0f), Real(1) - 0x1p-24), 1);
  EXPECT_EQ(ulp_error(Value::of(0.0L), scaled(3, -16445)), 3);
  // Infinity counts as 2^1024, one place of 2^971 beyond the largest finite double.
  EXPECT_EQ(ulp_error(Value::of(fp::infinity<double>), fp::max_finite<double>), 1);
  EXPECT_GT(ulp_error(Value::parse("nan", kind_of<Quad>), 1), 1e300);
}

}  // namespace
}  // namespace vorn::test
