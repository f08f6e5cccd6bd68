#include <gtest/gtest.h>

#include "fp/fp.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// 2^exponent in two factors, each normal, so that only the second product rounds.
template <class T>
auto scaling_by(int exponent) {
  return [exponent](T part) {
    return part * fp::pow2<T>(exponent / 2) * fp::pow2<T>(exponent - exponent / 2);
  };
}

template <class T>
Value reference(fp::Pair<T> value, int exponent, Rounding direction) {
  return Value::rounded(scaled(Real(value.hi) + value.lo, exponent), kind_of<T>, direction);
}

// The exponent that leaves a value in [1, 2) `kept` bits as a subnormal.
template <class T>
int exponent_keeping(int kept) {
  using Format = fp::Format<T>;
  return kept - 1 + Format::min_exponent - Format::fraction_bits;
}

// For a rest that the format holds whole and a sum off the midpoints, the method rounds as the sum
// would in every direction but toward zero, and there where the rest, hi + lo - head, has the sign
// of the head or is zero. Told the result's grid, it rounds as the sum would toward zero too.
template <fp::Cut cut, int dropped, class T>
void expect_as_the_sum(fp::Pair<T> value, int exponent) {
  using Format = fp::Format<T>;
  const int place = Format::min_exponent - Format::fraction_bits - exponent;
  for (const Rounding direction : all_directions) {
    T head, y, on_grid;
    {
      const ScopedModes modes({direction});
      head = fp::short_head<cut, dropped>(value);
      y = fp::scaled_once<cut, dropped>(value, scaling_by<T>(exponent));
      on_grid = fp::scaled_once(value, head, place, scaling_by<T>(exponent));
    }
    ASSERT_EQ(Value::of(on_grid), reference(value, exponent, direction))
        << name_of(direction) << " on the grid " << double(value.hi) << " + " << double(value.lo)
        << " * 2^" << exponent;
    const Real rest = Real(value.hi) + value.lo - head;
    if (direction == Rounding::toward_zero && !rest.is_zero() &&
        rest.sign_bit() != fp::sign_bit(head))
      continue;
    ASSERT_EQ(Value::of(y), reference(value, exponent, direction))
        << name_of(direction) << " " << double(value.hi) << " + " << double(value.lo) << " * 2^"
        << exponent;
  }
}

// Subnormal results that keep from the head's bits to all but one. Each tail is an odd multiple of
// a place far below the head's, so that the rest is exact and the sum never a midpoint.
template <fp::Cut cut, int dropped, class T>
void expect_rounded_once() {
  constexpr int digits = fp::Format<T>::digits;
  constexpr int head_bits = digits - dropped + (cut == fp::Cut::sum_by_multiple ? 1 : 0);
  Random random;
  for (int count = 0; count < 2000; ++count) {
    const T hi = signed_binades(1, 2).draw<T>(random);
    const auto multiple = static_cast<T>(2 * random.between(-128, 127) + 1);
    const T lo = multiple * fp::pow2<T>(-digits - 8);
    const int kept = static_cast<int>(random.between(head_bits, digits - 1));
    expect_as_the_sum<cut, dropped>(fp::Pair<T>{hi, lo}, exponent_keeping<T>(kept));
  }
}

TEST(ScaledOnce, RoundsSubnormalResultsOnce) {
  expect_rounded_once<fp::Cut::split, 20, long double>();
  expect_rounded_once<fp::Cut::split, 33, long double>();
  expect_rounded_once<fp::Cut::sum_by_multiple, 12, long double>();
  expect_rounded_once<fp::Cut::clearing, 27, double>();
  expect_rounded_once<fp::Cut::sum_clearing, 32, double>();
}

// At the top of the subnormal range a result may round up to the smallest normal number, and at
// the bottom of the method's range it keeps only the head's bits.
TEST(ScaledOnce, RoundsAtTheEndsOfItsRange) {
  using Format = fp::Format<double>;
  const double below_two = 2 - fp::pow2(-Format::fraction_bits);
  const double last_place = fp::pow2(-Format::fraction_bits);
  const int top = Format::min_exponent - 1;
  const int bottom = exponent_keeping<double>(Format::digits - 27);
  const double bottom_place = fp::pow2(-Format::digits + 27 + 1);  // of 1 at that exponent
  const struct {
    fp::Pair<double> value;
    int exponent;
  } cases[] = {
      {{below_two, last_place / 4}, top},         {{-below_two, -last_place / 4}, top},
      {{below_two, -last_place / 4}, top},        {{1, bottom_place / 4}, bottom},
      {{1, bottom_place * 3 / 4}, bottom},        {{-1.5, -bottom_place / 4}, bottom},
      {{1 + bottom_place, bottom_place}, bottom},
  };
  for (const auto& [value, exponent] : cases)
    expect_as_the_sum<fp::Cut::clearing, 27>(value, exponent);
}

// Each case worked by hand: the bits below 2^place cleared, whether x is normal or subnormal, and
// a zero of the sign of x where it lies below 2^place.
TEST(ScaledOnce, CutsToAPlaceTowardZero) {
  const auto expect = [](const auto& x, int place, const auto& cut) {
    EXPECT_EQ(Value::of(fp::cut_to_place(x, place)), Value::of(cut)) << "place " << place;
  };
  expect(0x1.fffp0, -4, 0x1.fp0);
  expect(-0x1.fffp0, 0, -1.0);
  expect(0x1.fffp0, 1, 0.0);
  expect(-0x1p-1000, -999, -0.0);
  expect(0x1.8p-1060, -1073, 0x1.8p-1060);
  expect(0x7p-1074, -1073, 0x6p-1074);
  expect(-0x7p-1074, -1072, -0x4p-1074);
  expect(0x7p-1074, -1071, 0.0);
  expect(0x0.fffffffffffffp-1022, -1023, 0x0.8p-1022);
  expect(0x7p-16445L, -16444, 0x6p-16445L);
  expect(0x1.ffffp0f, -8, 0x1.ffp0f);
}

// A NaN stays one. A zero pair, which no caller has, gives a zero.
TEST(ScaledOnce, KeepsNaNsAndZeros) {
  const double nan = fp::infinity<double> - fp::infinity<double>;
  const auto scale = scaling_by<double>(-1060);
  for (const Rounding direction : all_directions) {
    const ScopedModes modes({direction});
    EXPECT_TRUE(fp::is_nan(fp::scaled_once<fp::Cut::split, 20>(fp::Pair<long double>{nan, 0},
                                                               scaling_by<long double>(-16400))));
    EXPECT_TRUE(
        fp::is_nan(fp::scaled_once<fp::Cut::clearing, 27>(fp::Pair<double>{1, nan}, scale)));
    for (const double hi : {0.0, -0.0}) {
      EXPECT_TRUE(
          fp::is_zero(fp::scaled_once<fp::Cut::clearing, 27>(fp::Pair<double>{hi, hi}, scale)));
      EXPECT_TRUE(fp::is_zero(
          fp::scaled_once<fp::Cut::sum_clearing, 32>(fp::Pair<double>{hi, -hi}, scale)));
    }
  }
}

}  // namespace
}  // namespace vorn::test
