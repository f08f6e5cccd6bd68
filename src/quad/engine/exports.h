// The engine as outside callers see it: records behind pointers, and words of flags. The library's
// own code uses the functions of engine.h, which these wrap. A result may overwrite an operand.
#pragma once

#include "quad/engine/packing.h"
#include "quad/engine/value.h"

namespace vorn::quad::engine {

// Arithmetic

// What __xnum_ffs_and_shift__ normalises: the value, or an integer that its high word holds.
namespace load {
inline constexpr int64_t value = 0;
inline constexpr int64_t signed_integer = 1;
inline constexpr int64_t unsigned_integer = 2;
}  // namespace load

// Returns the shift, which for a zero is 128.
VORN_EXPORT int64_t __xnum_ffs_and_shift__(Value* x, int64_t mode);

namespace addition {
inline constexpr int64_t subtracts = 1;
inline constexpr int64_t both = 2;  // results[1] is the other of the sum and the difference
inline constexpr int64_t of_magnitudes = 4;
inline constexpr int64_t unnormalised = 8;
}  // namespace addition

VORN_EXPORT void __xnum_addsub__(const Value* x, const Value* y, int64_t flags, Value* results);
VORN_EXPORT void __xnum_multiply__(const Value* x, const Value* y, Value* product);
VORN_EXPORT void __xnum_extended_multiply__(const Value* x, const Value* y, Value* hi, Value* lo);

namespace division {
inline constexpr int64_t short_quotient = 1;
inline constexpr int64_t full_quotient = 2;
}  // namespace division

// A null operand stands for 1. y is normalised in place.
VORN_EXPORT void __xnum_divide__(const Value* x, Value* y, int64_t mode, Value* quotient);

// Unpacking, packing and errors

// The state of one call of a function.
struct Context {
  uint64_t class_mask;  // ten bits for each operand unpacked, with that of its class set
  uint64_t raise_switch;
  uint64_t spare;
  const Quad* x;
  const Quad* y;

  Raise raise() const { return raise_switch != 0 ? Raise::on : Raise::off; }
};

// Added to a class, or to a pair of them, once *result holds the function's result.
inline constexpr int64_t delivered = INT64_MIN;

// Unpacks y or, if that is null, x, and returns its class.
//
// An action word has six bits for each class: an Action::Verb above an index of three bits. The
// first indices are the operands so far; any other names the entry that lies offset + index - 1
// words after the action word, where the offset is in the word's top four bits.
VORN_EXPORT int64_t __xnum_unpack_x_or_y__(const Quad* x, const Quad* y, Value* unpacked,
                                           const uint64_t* action_word, Quad* result,
                                           Context* context);

// Returns 16 times the class of x plus that of y, or the class of x alone if that settles the call.
// table[0] is the action word of x. table[1] has, in four bits for each class of x, the place in
// the table of the action word of y.
VORN_EXPORT int64_t __xnum_unpack2__(const Quad* x, const Quad* y, Value* unpacked_x,
                                     Value* unpacked_y, const uint64_t* table, Quad* result,
                                     Context* context);

VORN_EXPORT void __xnum_pack__(Value* x, Quad* result, uint64_t underflow_code,
                               uint64_t overflow_code, const Context* context);

struct ExceptionRecord {
  static constexpr uint64_t of_float = 0;
  static constexpr uint64_t of_double = 1 << 27;
  static constexpr uint64_t of_quad = 2 << 27;
  static constexpr uint64_t code_field = (1 << 27) - 1;
  static constexpr uint64_t type_field = 15 << 27;
  static constexpr uint64_t waives_errno = top_bit;

  uint64_t code_word;  // a code below 192, with the bits above; another code changes nothing
  uint64_t spare[3];
  Quad result;
};

// Reports the error, and returns the address of the value to deliver, in the record's type.
VORN_EXPORT const void* __xnum_exception(ExceptionRecord* record);

struct StandardValue {
  float as_float;
  double as_double;
  Quad as_quad;
};

// The default NaN; then, with each sign, 0, the smallest subnormal, the largest finite number,
// infinity, epsilon and 1.
VORN_EXPORT const StandardValue __xnum_globals_table[13];

// Indexed by Constant.
VORN_EXPORT const Quad __x_constants__[14];

// Polynomials

VORN_EXPORT void __xnum_evaluate_packed_poly__(const Value* x, int64_t degree,
                                               const uint64_t* coefficients, uint64_t mask,
                                               int64_t bias, Value* result);

namespace evaluation {
inline constexpr uint64_t any_of_p = 0x00f;  // any of these bits asks for P
inline constexpr uint64_t p_times_x = 0x002;
inline constexpr uint64_t p_of_square = 0x004;  // squares the argument of Q too
inline constexpr uint64_t p_of_negative = 0x008;
inline constexpr uint64_t any_of_q = 0x0f0;
inline constexpr uint64_t q_times_x = 0x020;
inline constexpr uint64_t q_of_square = 0x040;  // squares the argument of P too
inline constexpr uint64_t q_of_negative = 0x080;
inline constexpr uint64_t undivided = 0x100;
inline constexpr uint64_t swapped = 0x200;  // Q comes first, or is the numerator
inline constexpr uint64_t separately =
    0x400;                                // undivided and unswapped; a lone Q follows P's block
inline constexpr int scaling_shift = 58;  // of a signed amount added to the exponent of x
}  // namespace evaluation

// P, Q or their quotient. The table has a block for each: its coefficients, and then its exponent
// in one word. x keeps its scaling.
VORN_EXPORT void __xnum_evaluate_rational__(Value* x, const uint64_t* table, int64_t degree,
                                            uint64_t flags, Value* results);

}  // namespace vorn::quad::engine
