// Carrying out actions, whether they come from the library's lists or from packed action words.
#include "quad/engine/actions.h"

#include "quad/engine/exports.h"

namespace vorn::quad::engine {
namespace {

using Source = Action::Source;
using Verb = Action::Verb;

// The class of an operand, with the flag that arithmetic on it would raise.
Class admit(Quad operand) {
  const Class kind = classify(operand);
  if (kind == Class::signalling_nan) fp::raise_invalid();
  if (is_subnormal(kind)) {
    // Doubling the float subnormal 2^-138 gives 2^-137 exactly, so the denormal flag comes without
    // inexact. fp::opaque keeps the addition from being folded at compile time.
    const float subnormal = fp::opaque(0x1p-138f);
    fp::evaluate(subnormal + subnormal);
  }
  return kind;
}

// With two operands, `kind` is the class of y. Zeros, infinities and NaNs raise nothing here
// unless the result is one of the pi constants.
void raise_for_delivery(Action action, Class kind) {
  const bool is_constant = action.source == Source::entry;
  const auto constant = Constant(action.entry);
  // Relies on the order of Constant, where rows 4 to 7 are the fractions of pi and pi itself.
  const bool holds_pi =
      is_constant && constant >= Constant::quarter_pi && constant <= Constant::half_pi;
  if (holds_pi || is_normal(kind) || is_subnormal(kind)) fp::raise_inexact();
  // An operand handed back is still tiny, while a constant chosen for it raises only inexact.
  if (is_subnormal(kind) && !is_constant) fp::raise_underflow();
}

// `kind` is the class that chose the action. Some errors deliver the result `so_far`.
std::optional<Quad> perform(Action action, Class kind, Quad x, Quad y, Raise raise,
                            Quad so_far = {}) {
  if (action.verb == Verb::compute) return std::nullopt;
  // report raises the flag and sets errno itself, so `raise` has no say over errors.
  if (action.verb == Verb::fail) return report(Code(action.entry), so_far);

  if (raise == Raise::on) raise_for_delivery(action, kind);
  const Quad chosen = action.source == Source::x   ? x
                      : action.source == Source::y ? y
                                                   : value_of(Constant(action.entry));
  switch (action.verb) {
    case Verb::quieten:
      return quieten(chosen);
    case Verb::negate:
      return fp::negate_if(true, chosen);
    case Verb::clear_sign:
      return fp::abs(chosen);
    case Verb::sign_as_x:
      return fp::copy_sign(chosen, x);
    default:
      return chosen;
  }
}

// The action for a class in a packed word, whose layout exports.h describes.
Action decode(const uint64_t* word, Class kind, unsigned operand_count) {
  // Six bits for each of the ten classes fill bits 0 to 59. For plus_normal, class 4, a field of
  // 17 in bits 24 to 29 splits into verb 2, copy, and index 1.
  const unsigned field = *word >> 6 * static_cast<int>(kind) & 63;
  const auto verb = Verb(field >> 3);
  const unsigned index = field & 7;
  if (verb == Verb::compute) return action::compute;
  // Index 1 means y if there are two operands, but the first entry if there is one. An error's
  // index selects an entry in either case.
  if (index < operand_count && verb != Verb::fail) return {verb, Source(index)};
  // The top four bits give the distance in words from this word to its entries.
  const uint64_t* entries = word + (*word >> 60);
  return {verb, Source::entry, static_cast<uint8_t>(entries[static_cast<int>(index) - 1])};
}

}  // namespace

Quad value_of(Constant constant) { return __x_constants__[static_cast<int>(constant)]; }

std::optional<Quad> detail::settle_rare(Quad x, const Actions& actions, Raise raise) {
  const Class kind = admit(x);
  return perform(actions[kind], kind, x, x, raise);
}

std::optional<Quad> detail::settle_rare(Quad x, Quad y, ActionsForY actions, Raise raise) {
  const Class x_class = admit(x);
  // Leaves before y is admitted, so y raises no flag here.
  if (x_class == Class::signalling_nan) return quieten(x);
  const Class y_class = admit(y);
  return perform(actions(x_class)[y_class], y_class, x, y, raise);
}

VORN_EXPORT int64_t __xnum_unpack_x_or_y__(const Quad* x, const Quad* y, Value* unpacked,
                                           const uint64_t* action_word, Quad* result,
                                           Context* context) {
  const Quad* operand = y ? y : x;
  (y ? context->y : context->x) = operand;
  *unpacked = unpack(*operand);
  const Class kind = admit(*operand);
  const int number = static_cast<int>(kind);
  // The class of x moves up ten bits when y follows. From an empty mask, plus_normal and then
  // plus_zero give 1 << 14 | 1 << 8.
  context->class_mask = context->class_mask << class_count | 1u << number;

  const Action action = decode(action_word, kind, y ? 2 : 1);
  // The old *result goes in as `so_far`, which an error without a standard value delivers
  // unchanged.
  const auto answer = perform(action, kind, *x, *operand, context->raise(), *result);
  if (!answer) return number;
  *result = *answer;
  return delivered | number;
}

VORN_EXPORT int64_t __xnum_unpack2__(const Quad* x, const Quad* y, Value* unpacked_x,
                                     Value* unpacked_y, const uint64_t* table, Quad* result,
                                     Context* context) {
  const int64_t x_class = __xnum_unpack_x_or_y__(x, nullptr, unpacked_x, table, result, context);
  if ((x_class & delivered) != 0 || !y) return x_class;
  // The second word holds four bits for each class of x: the distance from the table's start to
  // the action word for y.
  const uint64_t* y_word = table + (table[1] >> 4 * x_class & 15);
  // Classes 4 and 8 give 0x48, with `delivered` added if y settled the result.
  return x_class << 4 | __xnum_unpack_x_or_y__(x, y, unpacked_y, y_word, result, context);
}

}  // namespace vorn::quad::engine
