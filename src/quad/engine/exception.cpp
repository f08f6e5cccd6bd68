// What each of the engine's error codes raises, stores in errno and delivers.
#include "quad/engine/exception.h"

#include <cerrno>
#include <initializer_list>

#include "fp/flags.h"
#include "quad/engine/exports.h"

namespace vorn::ux {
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

struct Response {
  Flag flag;
  Delivered value;
  uint8_t error_number = 0;
  bool insists = false;  // sets errno even where it is waived
};

constexpr int code_count = 192;

struct ResponseTable {
  Response rows[code_count] = {};
  int assigned = 0;

  consteval void assign(Response response, std::initializer_list<int> codes) {
    for (const int code : codes) rows[code] = response;
    assigned += static_cast<int>(codes.size());
  }
};

constexpr ResponseTable response_table = []() consteval {
  using enum Delivered;
  constexpr bool always = true;
  ResponseTable table;
  table.assign({Flag::invalid, nan, EDOM},
               {0,  1,  2,  3,   5,   9,   20,  55,  56,  58,  61,  64,  67,  70,  79,  81,
                84, 95, 99, 112, 123, 124, 136, 138, 141, 165, 169, 170, 171, 172, 186, 187});
  table.assign({Flag::invalid, nan},
               {22, 23, 28, 34, 71, 101, 102, 103, 104, 105, 107, 115, 118, 174, 175});
  table.assign({Flag::none, computed, EDOM}, {12, 15});
  table.assign({Flag::none, computed}, {13, 16});

  table.assign({Flag::divide_by_zero, plus_infinity, EDOM}, {96, 113, 166, 168});
  table.assign({Flag::divide_by_zero, plus_infinity, EDOM, always}, {80, 83});
  table.assign({Flag::divide_by_zero, plus_infinity, ERANGE, always},
               {10, 29, 35, 37, 119, 148, 149});
  table.assign({Flag::divide_by_zero, minus_infinity, EDOM}, {57, 97, 114, 167});
  table.assign({Flag::divide_by_zero, minus_infinity, EDOM, always}, {137, 139, 142});
  table.assign({Flag::divide_by_zero, minus_infinity, ERANGE, always},
               {11, 30, 36, 38, 59, 60, 62, 63, 65, 66, 68, 120});

  table.assign({Flag::overflow, plus_infinity, ERANGE},
               {18,  21,  24,  39,  43,  46,  49,  72,  76,  91,  98, 109,
                117, 121, 145, 152, 156, 159, 162, 176, 180, 184, 189});
  table.assign({Flag::overflow, plus_infinity}, {26, 32, 144});
  table.assign({Flag::overflow, minus_infinity, ERANGE},
               {47, 50, 73, 77, 92, 110, 157, 160, 163, 177, 185});
  table.assign({Flag::overflow, minus_infinity}, {27, 33, 140, 143});

  table.assign({Flag::underflow, computed, ERANGE},
               {19,  25,  31,  40,  48,  51,  69,  74,  75,  78,  93,  94,  100, 111,
                122, 125, 150, 153, 158, 161, 173, 178, 179, 181, 182, 183, 188});
  table.assign({Flag::underflow, computed},
               {4, 6, 7, 8, 14, 17, 106, 108, 116, 129, 130, 131, 132});

  table.assign({Flag::none, plus_zero}, {42, 54, 89, 90, 126, 127, 128, 133, 134, 135, 155});
  table.assign({Flag::none, plus_one}, {82});
  table.assign({Flag::none, minus_one}, {45});
  table.assign({Flag::none, plus_infinity}, {41, 44, 52, 85, 86, 88, 146, 147, 154, 164});
  table.assign({Flag::none, minus_infinity}, {53, 87});
  table.assign({Flag::none, nan}, {151, 190, 191});
  return table;
}();
static_assert(response_table.assigned == code_count);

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
  const Response& response = response_table.rows[code];
  if (response.error_number != 0 && (use == Errno::set || response.insists))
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

}  // namespace vorn::ux
