// An argument or a result of any scalar type, held as its encoding.
#pragma once

#include <string>
#include <vector>

#include "fp/bits.h"
#include "fp/registers.h"
#include "support/real.h"

namespace vorn::test {

using fp::Rounding;

inline constexpr Rounding all_directions[] = {Rounding::nearest, Rounding::downward,
                                              Rounding::upward, Rounding::toward_zero};

const char* name_of(Rounding direction);
mpfr_rnd_t to_mpfr(Rounding direction);

// A binary floating-point format, or, with no exponent, a signed integer of `digits` bits.
struct Kind {
  int digits;
  int exponent_bits;

  bool is_integer() const { return exponent_bits == 0; }
  bool stores_leading_bit() const { return digits == 64 && !is_integer(); }
  int field_bits() const { return stores_leading_bit() ? digits : digits - 1; }
  int width() const { return field_bits() + exponent_bits + 1; }
  int max_exponent() const { return (1 << (exponent_bits - 1)) - 1; }
  int min_exponent() const { return 1 - max_exponent(); }

  bool operator==(const Kind&) const = default;
};

template <class T>
inline constexpr Kind kind_of = {fp::Format<T>::digits,
                                 fp::Format<T>::sign_shift - fp::Format<T>::exponent_shift};
template <std::integral T>
inline constexpr Kind kind_of<T> = {8 * sizeof(T), 0};

struct Value {
  Kind kind;
  uint128_t bits;

  template <class T>
  static Value of(const T& x) {
    if constexpr (std::integral<T>)
      return {kind_of<T>, static_cast<std::make_unsigned_t<T>>(x)};
    else
      return {kind_of<T>, fp::bits(x)};
  }

  template <class T>
  T as() const {
    if constexpr (std::integral<T>)
      return static_cast<T>(bits);
    else
      return fp::from_bits<T>(static_cast<fp::Bits<T>>(bits));
  }

  // An integer wraps round.
  static Value rounded(const Real& x, Kind kind, Rounding direction = Rounding::nearest);

  // A number, rounded to nearest; an encoding after '#'; or, with any sign, one of
  // inf, nan, snan, max, min (the smallest normal number) and tiny (the smallest subnormal).
  static Value parse(const std::string& text, Kind kind);

  Real real() const;
  bool is_nan() const;
  bool is_signalling() const;

  bool operator==(const Value&) const = default;
};

using Values = std::vector<Value>;

Reals reals_of(const Values& values);

// As parse() reads them.
std::string to_string(const Value& value);
std::string to_string(const Values& values);

}  // namespace vorn::test
