// The error reporter. It works on encodings, so it neither raises a flag nor quiets a NaN.
#include "frame/report.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frame/error_policies.h"
#include "frame/messages.h"

// Turns an error code into a row of the error list and a format, then carries out that row's
// policy for the current mode, which this variable holds. The result is changed in place: first
// replaced, then shown to the hook, and only then come the message and errno. Callers pass
// pointers to values of the format that the code implies. Quad codes have no hook or policy step
// here and only set errno.
int _LIB_VERSIONVORN = 3;

namespace vorn::frame {
namespace {

struct ErrorRow {
  const char* function;
  const Policy* policy;
};

constexpr ErrorRow error_rows[] = {
#define VORN_ERROR(error, function, f, d, l, q, name) {function, &policy::name},
#include "frame/errors.def"
#undef VORN_ERROR
};

constexpr const char* errtype_names[] = {"__dummy",   "DOMAIN", "SING", "OVERFLOW",
                                         "UNDERFLOW", "TLOSS",  "PLOSS"};

constexpr int code_count = 404;
// Quad codes are sorted by kind: those below 313 set EDOM, 313 to 354 set ERANGE, and from 355 on
// errno is left alone.
constexpr int first_quad_range_code = 313;
constexpr int first_quad_silent_code = 355;

struct Meaning {
  uint8_t row;
  Precision precision;
};

// The list of errors, turned round. Compilation fails unless it uses each code once.
constexpr auto err_code_mapping_table = [] {
  std::array<Meaning, code_count> table{};
  std::array<int, code_count> uses{};
  for (unsigned row = 0; row < std::size(error_rows); ++row) {
    for (int precision = 0; precision < precision_count; ++precision) {
      const int code = error_codes[row][precision];
      if (code == none) continue;
      table.at(code) = {static_cast<uint8_t>(row), Precision(precision)};
      ++uses.at(code);
    }
  }
  // A trap cannot be evaluated in a constant expression, so a count of 0 or 2 stops compilation. A
  // code beyond the table already fails in at().
  for (const int count : uses)
    if (count != 1) __builtin_trap();
  return table;
}();

// What the reporter needs to know of a format that has a hook.
template <class T, class HookRecord, int (**hook_pointer)(HookRecord*), char letter>
struct Reported {
  using Value = T;
  using Record = HookRecord;
  // The address of the hook pointer, not its value, so a hook installed at run time is seen by the
  // next error.
  static constexpr auto hook = hook_pointer;
  static constexpr char suffix[] = {letter, '\0'};
};

// An 80-bit value has 10 meaningful bytes, and the padding that may follow must be neither read
// nor written.
template <class T>
constexpr size_t value_size = fp::Extended<T> ? 10 : sizeof(T);

template <class T>
fp::Bits<T> encoding_at(const void* value) {
  // Bytes that the copy does not reach must be zero, or padding would upset the comparisons of
  // encodings.
  fp::Bits<T> encoding = 0;
  std::memcpy(&encoding, value, value_size<T>);
  return encoding;
}

// Of an 80-bit value, only the significand counts.
template <class T>
bool is_zero(fp::Bits<T> encoding) {
  using Format = fp::Format<T>;
  return (encoding & ~(Format::sign_mask | (fp::Extended<T> ? Format::exponent_mask : 0))) == 0;
}

// Builds the value first and then ors in the sign. For example, minus | largest gives max_finite
// with its sign bit set.
template <class T>
fp::Bits<T> replacement(Actions actions, fp::Bits<T> argument, fp::Bits<T> result) {
  using Format = fp::Format<T>;
  // Returns before the sign actions, so the argument keeps its own sign.
  if (actions & action::argument) return argument;

  fp::Bits<T> key = 0;
  if (actions & action::one) key = fp::bits(T{1});
  if (actions & action::largest) key = Format::max_finite;
  if (actions & action::infinity) key = Format::infinity;

  if (actions & action::minus) key |= Format::sign_mask;
  if (actions & action::result_sign) key |= result & Format::sign_mask;
  if (actions & action::argument_sign) key |= argument & Format::sign_mask;
  if (actions & action::minus_for_plus_zero && argument == 0) key |= Format::sign_mask;
  return key;
}

// True if the hook has dealt with the error.
template <class Format>
bool call_hook(const ErrorRow& error, const void* first, const void* second, const void* result) {
  // Lives only during the call, so a hook must not keep the pointer. A name longer than 19
  // characters is cut.
  char name[20];
  std::snprintf(name, sizeof name, "%s%s", error.function, Format::suffix);

  typename Format::Record record{};
  record.type = static_cast<int>(error.policy->type);
  record.name = name;
  constexpr size_t size = value_size<typename Format::Value>;
  std::memcpy(&record.arg1, first, size);
  std::memcpy(&record.arg2, second, size);
  std::memcpy(&record.retval, result, size);
  return (*Format::hook)(&record) != 0;
}

template <class Format>
void respond(const ErrorRow& error, int mode, const void* first, const void* second, void* result) {
  using T = typename Format::Value;
  const Policy& policy = *error.policy;
  const Actions actions = policy.by_mode[mode];

  // Must precede the hook, which is shown the replaced value in retval.
  if (actions & action::any_value) {
    const auto value = replacement<T>(actions, encoding_at<T>(first), encoding_at<T>(result));
    std::memcpy(result, &value, value_size<T>);
  }
  // A non-zero return ends the response, so neither message nor errno follows.
  if (actions & action::hook && call_hook<Format>(error, first, second, result)) return;
  if (actions & action::message)
    write_message(policy.message, error.function, Format::suffix,
                  errtype_names[static_cast<int>(policy.type)]);
  if (actions & action::edom) errno = EDOM;
  if (actions & action::erange) errno = ERANGE;
  if (actions & action::erange_if_zero && is_zero<T>(encoding_at<T>(result))) errno = ERANGE;
}

using Float = Reported<float, libm_exceptionf, &__libm_pmatherrf, 'f'>;
using Double = Reported<double, libm_exception, &__libm_pmatherr, '\0'>;
using LongDouble = Reported<long double, libm_exceptionl, &__libm_pmatherrl, 'l'>;

}  // namespace

VORN_EXPORT void __libm_error_support(const void* arg1, const void* arg2, void* result, int code) {
  const int mode = _LIB_VERSIONVORN;
  // Both numbers are used as indexes below. If either is out of range, the result and errno stay
  // as they are.
  if (mode < 0 || mode >= mode_count || code < 0 || code >= code_count) return;

  const auto [row, precision] = err_code_mapping_table[code];
  switch (precision) {
    case single_precision:
      return respond<Float>(error_rows[row], mode, arg1, arg2, result);
    case double_precision:
      return respond<Double>(error_rows[row], mode, arg1, arg2, result);
    case extended_precision:
      return respond<LongDouble>(error_rows[row], mode, arg1, arg2, result);
    case quad_precision:
      if (code < first_quad_silent_code) errno = code < first_quad_range_code ? EDOM : ERANGE;
  }
}

// The code travels as the low 32 bits of a double's encoding, not as its numeric value. The return
// value is the result after any replacement.
VORN_EXPORT double __libm_error_support_wrapper_x64(double result, double arg1, double arg2,
                                                    double code) {
  return report(static_cast<libm_error_code>(fp::low_word(code)), result, arg1, arg2);
}

VORN_EXPORT float __libm_error_support_wrapper_x64f(float result, float arg1, float arg2,
                                                    float code) {
  return report(static_cast<libm_error_code>(fp::bits(code)), result, arg1, arg2);
}

// A unit is two bytes, so five units copy an 80-bit value without its padding. A count of zero or
// less copies nothing.
VORN_EXPORT void __libm_copy_value(void* destination, const void* source, int units) {
  using Unit = char[2];
  for (int i = 0; i < units; ++i)
    std::memmove(static_cast<Unit*>(destination) + i, static_cast<const Unit*>(source) + i,
                 sizeof(Unit));
}

}  // namespace vorn::frame
