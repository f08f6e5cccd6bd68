// A positive quiet NaN whose payload is the number in a tag, cut to the bits that have room.
#include <vorn/exact.h>

#include "exact/helpers.h"

namespace vorn::exact {
namespace {

constexpr unsigned no_digit = 16;

constexpr unsigned digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return no_digit;
}

// Modulo 2^64; 0 unless every character is a digit of the base.
uint64_t parse_digits(const char* text, unsigned base) {
  uint64_t value = 0;
  for (; *text != '\0'; ++text) {
    const unsigned digit = digit_value(*text);
    if (digit >= base) return 0;
    value = value * base + digit;
  }
  return value;
}

template <class T>
VORN_INLINE T tagged_nan(const char* tag) {
  using Format = fp::Format<T>;
  const fp::Bits<T> payload = __libm_conv_strtoull(tag) % Format::quiet_bit;
  return fp::from_bits<T>(Format::infinity | Format::quiet_bit | payload);
}

}  // namespace

VORN_EXPORT uint64_t __libm_conv_strtoull(const char* text) {
  if (text == nullptr) return 0;
  if (text[0] != '0') return parse_digits(text, 10);
  if (text[1] == 'x' || text[1] == 'X') return parse_digits(text + 2, 16);
  return parse_digits(text + 1, 8);
}

VORN_EXPORT double nan(const char* tag) { return tagged_nan<double>(tag); }
VORN_EXPORT float nanf(const char* tag) { return tagged_nan<float>(tag); }
VORN_EXPORT long double nanl(const char* tag) { return tagged_nan<long double>(tag); }

}  // namespace vorn::exact
