// x^y = e^(y * ln|x|) in binary128, with the logarithm and its product in triples.
//
// An integer power is computed in integers instead, where it is a number of the format. Every other
// result counts as inexact.
#include <vorn/quad_exp_log.h>

#include <bit>
#include <optional>

#include "quad/explog/log/classes.h"
#include "quad/explog/power/exponential.h"
#include "quad/explog/power/logarithm.h"
#include "quad/explog/power/operands.h"
#include "quad/explog/power/result.h"

namespace vorn::quad::power {
namespace {

// Special operands --------------------------------------------------------------------------------

enum class Parity : uint8_t { even, odd, fraction };

// Of a y other than zero. Infinity counts as even.
VORN_INLINE Parity parity_of(Quad y) {
  const int exponent = fp::exponent(y);
  if (exponent < 0) return Parity::fraction;
  if (exponent > Format::fraction_bits) return Parity::even;
  const uint128_t from_units = widen(y).significand << exponent;
  if (from_units << 1 != 0) return Parity::fraction;
  return from_units != 0 ? Parity::odd : Parity::even;
}

// Whether |x^y| < 1, for |x| other than 1 and y other than 0.
VORN_INLINE bool shrinks(Quad x, Quad y) { return fp::magnitude_below<1.0>(x) != fp::sign_bit(y); }

// Where x or y is zero, infinite or a NaN.
VORN_RARE Quad pow_rare(Quad x, Quad y) {
  if (fp::is_zero(y) || fp::bits(x) == fp::bits(one)) {
    signal_if_signalling(x, y);
    return one;
  }
  if (fp::is_nan(x) || fp::is_nan(y)) return larger_nan(x, y);
  if (is_unit(x)) return one;

  const bool negative = fp::sign_bit(x) && parity_of(y) == Parity::odd;
  if (fp::is_zero(x) && fp::sign_bit(y))
    return pole_error(Error::pow_zero_to_negative, negative, x, y);
  return with_sign(negative, shrinks(x, y) ? zero : infinity);
}

// Whether |y ln x| < 2^-114, so that x^y lies within half a place of 1 on either side: |y| is
// below 2^(e_y + 1), and |log2 x| at most |e_x| + 1.
VORN_INLINE bool is_negligible(Quad x, Quad y) {
  const int e = fp::true_exponent(x);
  const int reach = std::bit_width(static_cast<unsigned>(e < 0 ? -e : e) + 1);
  return fp::true_exponent(y) + 1 + reach <= -114;
}

// Whether |y| alone puts the result out of range. |ln x| is about 2^-112 or more, except that the
// number just below 1 has half of that.
VORN_INLINE bool is_overwhelming(Quad x, Quad y) {
  if (class_word(y) <= high_word(0x1p126)) [[likely]]
    return false;
  return fp::magnitude_bits(x) != fp::bits(one) - 1 || !fp::magnitude_below<0x1p127>(y);
}

VORN_RARE Quad pow_rare_range(Rounding direction, Quad x, Quad y, bool negative) {
  if (shrinks(x, y))
    return underflow_error(Error::pow_underflow, underflowed(negative, direction), x, y);
  return overflow_error(Error::pow_overflow, overflowed(negative, direction), x, y);
}

VORN_INLINE Quad checked(Rounding direction, const Wide& power, Quad x, Quad y) {
  return check_range(round_and_signal(power, direction), Error::pow_overflow, Error::pow_underflow,
                     x, y);
}

// Exact powers ------------------------------------------------------------------------------------

// a * b if that has at most 113 bits, else 0.
VORN_INLINE uint128_t short_product(uint128_t a, uint128_t b) {
  if (leading_zeros(a) + leading_zeros(b) < 128) return 0;  // at least 2^127
  const uint128_t product = a * b;
  return product >> Format::digits == 0 ? product : 0;
}

// odd^n if that has at most 113 bits, else 0. Every square taken is a factor of the power.
VORN_INLINE uint128_t short_power(uint128_t odd, int n) {
  uint128_t power = 1;
  for (uint128_t base = odd;; base = short_product(base, base)) {
    if (base == 0) return 0;
    if (n % 2 != 0) power = short_product(power, base);
    n /= 2;
    if (n == 0 || power == 0) return power;
  }
}

// x^y for an integer y, where that is a number of the format: a power of two, or a power of an odd
// number that has at most 113 bits.
VORN_INLINE std::optional<Wide> exact_power(Quad x, Quad y, bool negative) {
  if (!fp::magnitude_below<0x1p16>(y)) return std::nullopt;
  const int n = static_cast<int>(widen(y).significand >> (127 - fp::exponent(y)));
  const auto [odd, place] = odd_multiple(x);
  if (odd != 1 && fp::sign_bit(y)) return std::nullopt;
  const uint128_t odd_power = short_power(odd, n);
  if (odd_power == 0) return std::nullopt;
  return normalised(negative, 127 + place * (fp::sign_bit(y) ? -n : n), odd_power);
}

// Whether |x|^y is a power of two that binary128 holds, for an x other than 1: |x| = 2^k, and k y
// an integer in the range. With y = odd * 2^place, k y is one where 2^-place divides k; and it is
// beyond the range wherever odd or 2^place reaches 2^16.
[[gnu::noinline]] bool is_binary_power(Quad x, Quad y) {
  const auto [x_odd, k] = odd_multiple(x);
  const auto [y_odd, place] = odd_multiple(y);
  const auto octaves = static_cast<unsigned>(k < 0 ? -k : k);
  if (x_odd != 1 || y_odd >> 16 != 0 || place >= 16 || place + std::countr_zero(octaves) < 0)
    return false;
  const uint64_t product = static_cast<uint64_t>(y_odd) * octaves;  // below 2^31
  const uint64_t size = place >= 0 ? product << place : product >> -place;
  const bool shrinks = (k < 0) != fp::sign_bit(y);
  return size <=
         static_cast<uint64_t>(shrinks ? -Format::min_subnormal_exponent : Format::max_exponent);
}

// The general case --------------------------------------------------------------------------------

constexpr Series<3, 6> log_series = {
    {{0x1.999999999999999ap-3L, -0x1.99999995305bbd1p-69L},
     {-0x1.5555555555555556p-3L, 0x1.558a69b4195ab41p-68L},
     {0x1.2492492492492492p-3L, 0x1.23a6c30b7051dbp-69L}},
    {-0x1.00000000000002c4p-3L, 0x1.c71c71c71c71cf0ap-4L, -0x1.9999999965c8f034p-4L,
     0x1.745d17459540bb6ep-4L, -0x1.55562272b814e4fp-4L, 0x1.3b14829a5167189p-4L}};

// ln x, for a positive x.
VORN_INLINE Triple log_triple(Quad x) {
  using logarithm::is_near_one, logarithm::minus_one;
  if (is_near_one<series_reach>(x)) return log1p_near_zero(minus_one(split(x)));

  const auto [significand, exponent] = split_normalised(x);
  const unsigned row = fp::is_subnormal(x) ? seed_row(significand.hi) : seed_row(x);
  return log_by_table(log_series, {minus_one(pair::mul(significand, seed(row))), exponent, row});
}

[[gnu::noinline]] Quad pow_by_logarithm(Rounding direction, Quad x, Quad y, bool negative) {
  const Triple log_x = log_triple(with_sign(false, x));
  const Triple t = triple::mul(log_x, split(y));
  if (fp::exponent(t.hi) >= out_of_range_exponent) [[unlikely]]
    return pow_rare_range(direction, x, y, negative);
  return checked(direction, never_exact(exact_sum(exp_scaled(t), negative)), x, y);
}

Quad powq(Rounding direction, Quad x, Quad y) {
  signal_subnormal_operands(x, y);
  if (!is_regular(x) || !is_regular(y)) [[unlikely]]
    return pow_rare(x, y);

  const Parity parity = parity_of(y);
  if (fp::sign_bit(x) && parity == Parity::fraction) [[unlikely]]
    return domain_error(Error::pow_negative_to_fraction, x, y);
  const bool negative = fp::sign_bit(x) && parity == Parity::odd;

  if (is_unit(x)) return with_sign(negative, one);
  if (fp::magnitude_below<0x1p-126>(y) && is_negligible(x, y))
    return beside_one(shrinks(x, y), direction);
  if (is_overwhelming(x, y)) return pow_rare_range(direction, x, y, negative);

  if (parity != Parity::fraction) {
    if (fp::bits(y) == fp::bits(one)) return x;
    if (const auto power = exact_power(x, y, negative)) return checked(direction, *power, x, y);
  }
  // The logarithm's result can lie on either side of an exact power of two; to nearest it rounds
  // to it, and its flags are those of every other result of this path.
  const bool binary_base = fp::fraction(x) == 0 || fp::is_subnormal(x);
  if (binary_base && is_binary_power(x, y)) [[unlikely]]
    return pow_by_logarithm(Rounding::nearest, x, y, negative);
  return pow_by_logarithm(direction, x, y, negative);
}

}  // namespace

VORN_EXPORT Quad __libm___powq_ex(Quad x, Quad y) { return in_frame<powq>(x, y); }
VORN_ALIAS(__libm___powq_e7, __libm___powq_ex);

}  // namespace vorn::quad::power
