// What each of the engine's error codes raises, stores in errno and delivers.
#include "quad/engine/exception.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <ranges>

#include "fp/flags.h"
#include "quad/engine/exports.h"

namespace vorn::quad::engine {
namespace {

enum class Flag : uint8_t { none, invalid, divide_by_zero, overflow, underflow };

// The rows of __xnum_globals_table.
enum class Delivered : uint8_t {
  nan,
  plus_zero,
  minus_zero,
  plus_tiny,
  minus_tiny,
  plus_max,
  minus_max,
  plus_infinity,
  minus_infinity,
  plus_epsilon,
  minus_epsilon,
  plus_one,
  minus_one,
  computed,  // no row: the result as it stands
};

// Whether a caller can waive a code's errno.
enum class Waiver : bool { waivable, always };

struct Response {
  int code;
  Flag flag;
  Delivered value;
  uint8_t error_number;
  Waiver waiver;
};

constexpr Response response_table[] = {
#define VORN_ENGINE_CODE(code, name, ...) VORN_ENGINE_ROW(code, __VA_ARGS__)
#define VORN_ENGINE_ROW(code, raises, delivers, error_number, waiver) \
  {code, Flag::raises, Delivered::delivers, error_number, Waiver::waiver},
#include "quad/engine/codes.def"
#undef VORN_ENGINE_ROW
#undef VORN_ENGINE_CODE
};
constexpr int code_count = std::size(response_table);
static_assert(code_count == 192);
static_assert(std::ranges::all_of(std::views::iota(0, code_count),
                                  [](int code) { return response_table[code].code == code; }));

void raise(Flag flag) {
  switch (flag) {
    case Flag::none:
      return;
    case Flag::invalid:
      return fp::raise_invalid();
    case Flag::divide_by_zero:
      return fp::raise_divide_by_zero();
    case Flag::overflow:
      return fp::raise_overflow();
    case Flag::underflow:
      return fp::raise_underflow();
  }
}

// Sets errno and raises the flag. Returns the row to deliver, or null for the computed result. A
// code without a row, which only a table or a record from outside can hold, does nothing.
const StandardValue* respond(uint64_t code, Errno use) {
  if (code >= code_count) [[unlikely]]
    return nullptr;
  const Response& response = response_table[code];
  if (response.error_number != 0 && (use == Errno::set || response.waiver == Waiver::always))
    errno = response.error_number;
  raise(response.flag);
  if (response.value == Delivered::computed) return nullptr;
  return &__xnum_globals_table[static_cast<int>(response.value)];
}

// A row of the standard values, from a rule that gives its magnitude's encoding in any format.
template <class Rule>
consteval StandardValue standard(bool negative, Rule magnitude) {
  return {fp::negate_if(negative, fp::from_bits<float>(magnitude(fp::Format<float>{}))),
          fp::negate_if(negative, fp::from_bits<double>(magnitude(fp::Format<double>{}))),
          fp::negate_if(negative, fp::from_bits<Quad>(magnitude(fp::Format<Quad>{})))};
}

constexpr auto quiet_nan = [](auto format) { return format.infinity | format.quiet_bit; };
constexpr auto nothing = [](auto) { return 0u; };
constexpr auto tiny = [](auto) { return 1u; };
constexpr auto largest = [](auto format) { return format.max_finite; };
constexpr auto infinite = [](auto format) { return format.infinity; };
constexpr auto epsilon = [](auto format) {
  return format.min_normal * (format.bias - format.fraction_bits);
};
constexpr auto unit = [](auto format) { return format.min_normal * format.bias; };

}  // namespace

Quad report(Code code, Quad computed, Errno use) {
  const StandardValue* row = respond(static_cast<uint64_t>(code), use);
  return row ? row->as_quad : computed;
}

VORN_EXPORT constinit const StandardValue __xnum_globals_table[13] = {
    standard(true, quiet_nan),                            //
    standard(false, nothing),  standard(true, nothing),   //
    standard(false, tiny),     standard(true, tiny),      //
    standard(false, largest),  standard(true, largest),   //
    standard(false, infinite), standard(true, infinite),  //
    standard(false, epsilon),  standard(true, epsilon),   //
    standard(false, unit),     standard(true, unit),
};

VORN_EXPORT const void* __xnum_exception(ExceptionRecord* record) {
  const bool waived = (record->code_word & ExceptionRecord::waives_errno) != 0;
  record->code_word &= ~ExceptionRecord::waives_errno;
  const uint64_t code = record->code_word & ExceptionRecord::code_field;
  const StandardValue* row = respond(code, waived ? Errno::waived : Errno::set);
  if (!row) return &record->result;

  const uint64_t type = record->code_word & ExceptionRecord::type_field;
  if (type == ExceptionRecord::of_float) return &row->as_float;
  if (type == ExceptionRecord::of_double) return &row->as_double;
  return &row->as_quad;
}

}  // namespace vorn::quad::engine
