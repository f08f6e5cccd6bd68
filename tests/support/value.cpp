/*
 * Converts between encodings, numbers of high precision and text. Value::rounded takes a number to
 * its encoding and Value::real takes it back; parse and to_string build on these two, and turn to
 * raw hexadecimal digits for encodings that no number describes. The helpers treat every format
 * alike: they work on a full significand, leading bit included, and leave it to `encoding` to drop
 * that bit where the format does not store it.
 */
#include "support/value.h"

#include <algorithm>
#include <stdexcept>

namespace vorn::test {
namespace {

constexpr uint128_t bit(int place) { return uint128_t{1} << place; }
constexpr uint128_t low_bits(uint128_t word, int count) {
  // A shift by 128 is undefined, so a count of 128 returns the whole word.
  return count < 128 ? word & (bit(count) - 1) : word;
}

uint128_t sign_mask(Kind kind) { return bit(kind.width() - 1); }
uint128_t quiet_bit(Kind kind) { return bit(kind.digits - 2); }

uint128_t encoding(Kind kind, uint128_t biased_exponent, uint128_t significand) {
  return biased_exponent << kind.field_bits() | low_bits(significand, kind.field_bits());
}

uint128_t infinity(Kind kind) {
  return encoding(kind, bit(kind.exponent_bits) - 1, bit(kind.digits - 1));
}

uint128_t largest(Kind kind) {
  return encoding(kind, bit(kind.exponent_bits) - 2, bit(kind.digits) - 1);
}

// |x| modulo 2^128, after x is rounded to an integer.
uint128_t integer_magnitude(const Real& x, Rounding direction) {
  mpz_t integer;
  mpz_init(integer);
  mpfr_get_z(integer, x.get(), to_mpfr(direction));
  // GMP returns limbs of the absolute value, and zero past the last one, so neither sign nor size
  // needs a case here. The rounding above still saw the sign: downward, -2.5 gives 3.
  const uint128_t magnitude = uint128_t{mpz_getlimbn(integer, 1)} << 64 | mpz_getlimbn(integer, 0);
  mpz_clear(integer);
  return magnitude;
}

uint128_t rounded_magnitude(const Real& x, Kind kind, Rounding direction) {
  if (x.is_nan()) return infinity(kind) | quiet_bit(kind);
  if (x.is_infinite()) return infinity(kind);
  if (x.is_zero()) return 0;

  // Holding the exponent at the format's least makes a subnormal round once, at its own last
  // place, instead of first to full precision and then again.
  long exponent = std::max<long>(x.exponent(), kind.min_exponent());
  uint128_t significand = integer_magnitude(scaled(x, kind.digits - 1 - exponent), direction);
  // Rounding can carry into a new binade. With 24 digits, 2 - 2^-30 rounds to a significand of
  // 2^24, which becomes 2^23 with the exponent raised from 0 to 1.
  if (significand == bit(kind.digits)) significand /= 2, ++exponent;
  if (exponent > kind.max_exponent()) {
    const Rounding outward = x.sign_bit() ? Rounding::downward : Rounding::upward;
    return direction == Rounding::nearest || direction == outward ? infinity(kind) : largest(kind);
  }
  // This is tested after rounding, so a subnormal that rounds up to the smallest normal number
  // gets a biased exponent of 1.
  const bool normal = significand >= bit(kind.digits - 1);
  return encoding(kind, normal ? exponent + kind.max_exponent() : 0, significand);
}

Real real_of(uint128_t n) {
  Real high;
  Real low;
  mpfr_set_ui_2exp(high.get(), static_cast<uint64_t>(n >> 64), 64, MPFR_RNDN);
  mpfr_set_ui(low.get(), static_cast<uint64_t>(n), MPFR_RNDN);
  return high + low;
}

uint128_t parse_encoding(const std::string& digits) {
  uint128_t word = 0;
  for (const char digit : digits) word = word << 4 | std::stoul(std::string{digit}, nullptr, 16);
  return word;
}

}  // namespace

const char* name_of(Rounding direction) {
  constexpr const char* names[] = {"nearest", "downward", "upward", "toward_zero"};
  return names[static_cast<int>(direction)];
}

mpfr_rnd_t to_mpfr(Rounding direction) {
  constexpr mpfr_rnd_t modes[] = {MPFR_RNDN, MPFR_RNDD, MPFR_RNDU, MPFR_RNDZ};
  return modes[static_cast<int>(direction)];
}

Value Value::rounded(const Real& x, Kind kind, Rounding direction) {
  if (kind.is_integer()) {
    const uint128_t magnitude = integer_magnitude(x, direction);
    return {kind, low_bits(x.sign_bit() ? -magnitude : magnitude, kind.digits)};
  }
  return {kind, (x.sign_bit() ? sign_mask(kind) : 0) | rounded_magnitude(x, kind, direction)};
}

Value Value::parse(const std::string& text, Kind kind) {
  if (text.starts_with('#')) return {kind, parse_encoding(text.substr(1))};
  if (kind.is_integer() && text == "max") return {kind, sign_mask(kind) - 1};
  if (kind.is_integer() && text == "min") return {kind, sign_mask(kind)};
  if (kind.is_integer()) return rounded(Real(text), kind);

  const uint128_t sign = text.starts_with('-') ? sign_mask(kind) : 0;
  const std::string word = text.substr(text.starts_with('-') || text.starts_with('+'));
  if (word == "nan") return {kind, sign | infinity(kind) | quiet_bit(kind)};
  // Some bit below the quiet bit must be set, or the encoding would be that of infinity.
  if (word == "snan") return {kind, sign | infinity(kind) | quiet_bit(kind) >> 1};
  if (word == "max") return {kind, sign | largest(kind)};
  if (word == "min") return {kind, sign | encoding(kind, 1, bit(kind.digits - 1))};
  if (word == "tiny") return {kind, sign | 1};
  return rounded(Real(text), kind);
}

bool Value::is_nan() const {
  const uint128_t magnitude = bits & ~sign_mask(kind);
  // Encodings without their sign are ordered by exponent first, so those above the largest number
  // have an exponent of all ones. Where the leading bit is stored, one with that bit clear counts
  // as a NaN too.
  return !kind.is_integer() && magnitude > largest(kind) && magnitude != infinity(kind);
}

bool Value::is_signalling() const { return is_nan() && (bits & quiet_bit(kind)) == 0; }

Real Value::real() const {
  const bool negative = (bits & sign_mask(kind)) != 0;
  if (kind.is_integer()) return negative ? -real_of(low_bits(-bits, kind.digits)) : real_of(bits);

  const uint128_t magnitude = bits & ~sign_mask(kind);
  Real x;
  if (is_nan()) {
    mpfr_set_nan(x.get());
  } else if (magnitude == infinity(kind)) {
    mpfr_set_inf(x.get(), 1);
  } else {
    const int biased = static_cast<int>(magnitude >> kind.field_bits());
    const bool implied = biased != 0 && !kind.stores_leading_bit();
    const uint128_t significand =
        low_bits(bits, kind.field_bits()) | (implied ? bit(kind.digits - 1) : 0);
    // A biased exponent of 0 has the same scale as 1 but no implied bit. For 1.0 as a double, the
    // significand 2^52 is scaled by 1023 - 1023 - 53 + 1 = -52.
    x = scaled(real_of(significand), std::max(biased, 1) - kind.max_exponent() - kind.digits + 1);
  }
  mpfr_setsign(x.get(), x.get(), negative, MPFR_RNDN);
  return x;
}

Reals reals_of(const Values& values) {
  Reals reals;
  for (const Value& value : values) reals.push_back(value.real());
  return reals;
}

std::string to_string(const Value& value) {
  if (value.kind.is_integer()) return std::to_string(value.real().to_integer());
  // An encoding that rounding does not give back, such as an unnormal, would be lost if written as
  // a number. NaNs are tested apart because the default one does survive rounding.
  if (value.is_nan() || Value::rounded(value.real(), value.kind) != value) {
    std::string text = "#";
    for (int place = value.kind.width() - 4; place >= 0; place -= 4)
      text += "0123456789abcdef"[value.bits >> place & 15];
    return text;
  }
  const Real x = value.real();
  if (x.is_infinite()) return x.sign_bit() ? "-inf" : "inf";
  if (x.is_zero()) return x.sign_bit() ? "-0" : "0";

  // MPFR chooses the leading digit freely, except between 1 and 2.
  char text[64];
  mpfr_snprintf(text, sizeof text, "%Ra", scaled(x, -x.exponent()).get());
  const std::string digits = text;
  // The exponent MPFR printed belongs to the scaled number, so it is replaced by the real one: 3
  // prints as 0x1.8p+0 and becomes 0x1.8p1.
  return digits.substr(0, digits.find('p') + 1) + std::to_string(x.exponent());
}

std::string to_string(const Values& values) {
  std::string text;
  for (const Value& value : values) text += (text.empty() ? "" : " ") + to_string(value);
  return text;
}

}  // namespace vorn::test
