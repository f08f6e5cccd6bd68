/*
 * Draws arguments for tests of numeric functions from one stream of pseudo-random words. A Region
 * holds a Range for each argument or a generator that yields them together; its draw collects the
 * numbers, turns the second into a product if a ratio is wanted, and only then rounds each to its
 * argument's kind. Draws share and advance the same Random, so adding or reordering one changes
 * what follows. hostile_value stands apart: it works mostly on encodings, to reach patterns that
 * rounding a number cannot give.
 */
#include "support/sampling.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vorn::test {
namespace {

// The limits of a range of magnitudes, within those of the format.
std::pair<Real, Real> magnitudes(const Real& a, const Real& b, Kind kind) {
  const Real low = std::max(std::min(abs(a), abs(b)), Value::parse("tiny", kind).real());
  const Real high = std::min(std::max(abs(a), abs(b)), Value::parse("max", kind).real());
  if (!(low <= high)) throw std::runtime_error("a range lies outside its format");
  return {low, high};
}

Real draw_magnitude(Random& random, const Real& a, const Real& b, Kind kind) {
  const auto [low, high] = magnitudes(a, b, kind);
  // The binade is chosen first and the number within it second, so a binade cut short by a limit
  // is drawn as often as a whole one. From 3 to 10 the exponents are 1, 2 and 3, and the number
  // then comes from 3 to 4, 4 to 8 or 8 to 10.
  const Real start = scaled(1, random.between(low.exponent(), high.exponent()));
  return uniform(std::max(low, start), std::min(high, start * 2)).draw(random, kind);
}

uint128_t any_bits(Random& random, int count) {
  return (uint128_t{random.next()} << 64 | random.next()) >> (128 - count);
}

}  // namespace

Random::Random(const std::string& seed) : state_(0) {
  for (const char letter : seed) state_ = next() + letter;
}

// SplitMix64
uint64_t Random::next() {
  uint64_t word = state_ += 0x9e3779b97f4a7c15;
  word = (word ^ word >> 30) * 0xbf58476d1ce4e5b9;
  word = (word ^ word >> 27) * 0x94d049bb133111eb;
  return word ^ word >> 31;
}

int64_t Random::between(int64_t low, int64_t high) {
  // The count is held in 128 bits because the full range has 2^64 numbers, one more than 64 bits
  // can hold. `low` must not exceed `high`, or the count may be zero. From -4 to 15 it is 20, and
  // a word of 43 gives -4 + 3 = -1.
  const uint128_t count = int128_t{high} - low + 1;
  return static_cast<int64_t>(low + next() % count);
}

Real Random::fraction() {
  Real high;
  Real low;
  mpfr_set_ui_2exp(high.get(), next(), -64, MPFR_RNDN);
  mpfr_set_ui_2exp(low.get(), next(), -128, MPFR_RNDN);
  return high + low;
}

Real Range::draw(Random& random, Kind kind) const {
  switch (shape) {
    case linear:
      return low + (high - low) * random.fraction();
    case whole:
      return random.between(low.to_integer(), high.to_integer());
    case logarithmic:
    case mirrored: {
      const Real magnitude = draw_magnitude(random, low, high, kind);
      return (shape == mirrored ? random.coin() : low.sign_bit()) ? -magnitude : magnitude;
    }
    case powers:
    case mirrored_powers: {
      const auto [least, most] = magnitudes(low, high, kind);
      // The first power must not lie below the lower limit, so the exponent goes up by one unless
      // that limit is itself a power: 3 starts at 4, but 4 also starts at 4. Some power must lie
      // between the limits.
      const int64_t first = least.exponent() + (scaled(1, least.exponent()) < least);
      const Real magnitude = scaled(1, random.between(first, most.exponent()));
      return (shape == mirrored_powers ? random.coin() : low.sign_bit()) ? -magnitude : magnitude;
    }
    case clustered: {
      const Real offset = 2 * random.fraction() - 1;
      // The shift is drawn evenly, so that each scale of distance is met as often. Beside 1, an
      // offset of 0.5 and a shift of 10 give 1 + 2^-11.
      return low + scaled(low * offset, -random.between(4, kind.digits));
    }
  }
  __builtin_unreachable();
}

Range uniform(const Real& low, const Real& high) { return {Range::linear, low, high}; }
Range integers(const Real& low, const Real& high) { return {Range::whole, low, high}; }
Range binades(const Real& low, const Real& high) { return {Range::logarithmic, low, high}; }
Range signed_binades(const Real& low, const Real& high) { return {Range::mirrored, low, high}; }
Range all_positive() { return binades(0, Real("inf")); }
Range all_finite() { return signed_binades(0, Real("inf")); }
Range beside(const Real& point) { return {Range::clustered, point, point}; }
Range powers_of_two(const Real& low, const Real& high) { return {Range::powers, low, high}; }
Range signed_powers_of_two(const Real& low, const Real& high) {
  return {Range::mirrored_powers, low, high};
}

Reals binary_power(Random& random, int least, int most, int low, int high) {
  const int64_t n = random.between(low, high);
  const bool shrinking = random.coin();
  const int64_t reach = shrinking ? -least : most;
  const auto t =
      static_cast<int>(random.between(0, std::bit_width(static_cast<uint64_t>(reach)) - 1));
  // k = c * 2^t, for a c that divides n.
  std::vector<int64_t> divisors;
  // The bound keeps c * 2^t within `reach`, which must be at least 1, and c = 1 divides any n, so
  // the list is never empty. With n = 12, a reach of 20 and t = 2, c may be 1 to 4; c = 4 gives k
  // = 16 and y = 3/4, and 16 * 3/4 is 12 again.
  for (int64_t c = 1; c <= reach >> t; ++c)
    if (n % c == 0) divisors.push_back(c);
  const int64_t c = divisors[random.between(0, static_cast<int64_t>(divisors.size()) - 1)];
  const int64_t k = (shrinking ? -c : c) * (int64_t{1} << t);
  const int64_t m = shrinking ? -n / c : n / c;
  const bool negative = m % (int64_t{1} << t) == 0 && random.coin();
  return {scaled(negative ? -1 : 1, static_cast<int>(k)), scaled(m, -t)};
}

Region Region::allowing(double ulps, const std::string& variants, double directed_ulps) const {
  Region region = *this;
  region.allowance = ulps;
  region.directed_allowance = directed_ulps;
  region.allowed_variants = variants;
  return region;
}

Region Region::rounded_once() const {
  Region region = *this;
  region.is_rounded_once = true;
  return region;
}

Region Region::sampled(int count) const {
  Region region = *this;
  region.samples = count;
  return region;
}

Region Region::as_ratio(Order order) const {
  Region region = *this;
  region.is_ratio = true;
  region.ratio_order = order;
  return region;
}

Region apart(const Range& larger, int least, int most, Region::Order order) {
  // The factor's top binade is cut to its lower edge, so 2^-least itself comes as often as any
  // whole binade below it. With `least` 2 and `most` 5, a quarter of the factors are exactly 1/4
  // in magnitude.
  const Range factor = signed_binades(scaled(1, -most), scaled(1, -least));
  return Region({larger, factor}).as_ratio(order);
}

Values Region::draw(Random& random, const std::vector<Kind>& kinds) const {
  Reals reals = generator ? generator(random) : Reals{};
  for (size_t i = 0; i < ranges.size(); ++i) reals.push_back(ranges[i].draw(random, kinds.at(i)));
  if (is_ratio) {
    // The factor carries more digits than any format, so the product lies anywhere in its binade;
    // each argument is rounded once below.
    reals.at(1) = reals[1] * reals[0];
    const bool swap =
        ratio_order == Order::either ? random.coin() : ratio_order == Order::smaller_first;
    if (swap) std::swap(reals[0], reals[1]);
  }
  Values values;
  // The kinds decide how many values come out: too few numbers make `at` throw, and numbers beyond
  // the last kind are dropped.
  for (size_t i = 0; i < kinds.size(); ++i) values.push_back(Value::rounded(reals.at(i), kinds[i]));
  return values;
}

Region quotient_across(const Real& cut, Region::Order order) {
  const Range band = signed_binades(cut * 15 / 16, cut * 17 / 16);
  return Region({signed_binades(0x1p-30, 0x1p30), band}).as_ratio(order);
}

Region exact_power_quotients(int least, int most, Region::Order order) {
  // A power of two changes only the exponent, so two arguments of one format round alike, and
  // their quotient stays exact as long as the smaller is a normal number.
  const Range power = signed_powers_of_two(scaled(1, -most), scaled(1, -least));
  return Region({signed_binades(0x1p-30, 0x1p30), power}).as_ratio(order);
}

std::vector<Region> joined(std::vector<Region> first, const std::vector<Region>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Reals quarters(Random& random) {
  return {Real(random.between(-(1L << random.between(2, 24)), 1L << 24)) / 4};
}

Reals simple_number(Random& random) {
  static const Real numbers[] = {0, 0.5, 1, 2, Real("inf")};
  const Real& x = numbers[random.next() % std::size(numbers)];
  return {random.coin() ? -x : x};
}

Reals simple_pair(Random& random) {
  const Real y = simple_number(random)[0];
  // Half the pairs are independent, and one in five of those still agree in magnitude, so three
  // pairs in five do.
  const Real x = random.coin() ? simple_number(random)[0] : random.coin() ? -y : y;
  return {y, x};
}

const std::vector<std::string>& hostile_names(Kind kind) {
  static const std::vector<std::string> limits = {"0", "1", "2", "3", "max", "min"};
  static const std::vector<std::string> specials = {"0",   "1",   "2",    "0.5", "90",   "max",
                                                    "min", "inf", "tiny", "nan", "snan", "0x1p63"};
  return kind.is_integer() ? limits : specials;
}

Value hostile_value(Random& random, Kind kind) {
  const auto& names = hostile_names(kind);
  Value value = Value::parse(names[random.next() % names.size()], kind);

  const auto any_width = [&](int most) { return static_cast<int>(random.between(1, most)); };
  switch (random.next() % 8) {
    case 0:
      value.bits = any_bits(random, kind.width());
      break;
    case 1:  // a neighbour, a subnormal, a payload or an unnormal
      // The width is drawn before the bits, so short changes near the starting value are common.
      // The same flips turn an infinity into a NaN.
      value.bits ^= any_bits(random, any_width(kind.field_bits()));
      break;
    case 2:  // a number of moderate size, at times with few bits or with its leading bit cleared
      value = Value::rounded(scaled(random.fraction(), random.between(-70, 70)), kind);
      if (random.coin()) value.bits &= ~uint128_t{0} << any_width(kind.field_bits());
      if (random.next() % 4 == 0) value.bits &= ~(uint128_t{1} << (kind.field_bits() - 1));
      break;
    case 3:
      value = Value::rounded(scaled(random.fraction(), random.between(-4, 15)), kind);
      break;
    default:
      break;
  }
  if (random.coin()) return value;
  if (kind.is_integer()) return Value::rounded(-value.real(), kind);
  // Flipping the bit keeps a NaN's payload and an unnormal's form, which a trip through real() and
  // rounded() would lose.
  return {kind, value.bits ^ uint128_t{1} << (kind.width() - 1)};
}

}  // namespace vorn::test
