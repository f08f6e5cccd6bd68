// Special operands. A function lists what it does for each class of operand, and computes only
// where its list says so:
//
//   if (const auto result = settle(x, actions)) return *result;
//   return pack(kernel(unpack(x)), Code::f_underflow, Code::f_overflow);
#pragma once

#include <array>
#include <optional>

#include "quad/engine/packing.h"

namespace vorn::quad::engine {

enum class Class : uint8_t {
  signalling_nan,
  quiet_nan,
  plus_infinity,
  minus_infinity,
  plus_normal,
  minus_normal,
  plus_subnormal,
  minus_subnormal,
  plus_zero,
  minus_zero,
};
inline constexpr int class_count = 10;

constexpr bool is_nan(Class c) { return c <= Class::quiet_nan; }
constexpr bool is_infinite(Class c) {
  return c == Class::plus_infinity || c == Class::minus_infinity;
}
constexpr bool is_normal(Class c) { return c == Class::plus_normal || c == Class::minus_normal; }
constexpr bool is_subnormal(Class c) {
  return c == Class::plus_subnormal || c == Class::minus_subnormal;
}
constexpr bool is_zero(Class c) { return c >= Class::plus_zero; }
constexpr bool is_negative(Class c) { return !is_nan(c) && static_cast<int>(c) % 2 != 0; }

constexpr Class classify(Quad x) {
  if (fp::is_nan(x)) return fp::is_signalling(x) ? Class::signalling_nan : Class::quiet_nan;
  const Class positive = fp::is_normal(x)     ? Class::plus_normal
                         : fp::is_infinite(x) ? Class::plus_infinity
                         : fp::is_zero(x)     ? Class::plus_zero
                                              : Class::plus_subnormal;
  return Class(static_cast<int>(positive) + fp::sign_bit(x));
}

// The rows of __x_constants__.
enum class Constant : uint8_t {
  plus_zero,
  plus_half,
  plus_one,
  plus_two,
  quarter_pi,
  pi,
  three_quarters_pi,
  half_pi,
  degrees_45,
  degrees_90,
  degrees_135,
  degrees_180,
  plus_infinity,
};

Quad value_of(Constant constant);

constexpr Quad quieten(Quad nan) { return fp::from_bits<Quad>(fp::bits(nan) | Packed::quiet_bit); }

struct Action {
  // As a packed action word numbers them.
  enum class Verb : uint8_t { compute, quieten, copy, negate, clear_sign, sign_as_x, fail = 7 };
  enum class Source : uint8_t { x, y, entry };

  Verb verb = Verb::compute;
  Source source = Source::x;
  uint8_t entry = 0;  // a Constant or, to fail, a Code
};

// The words in which lists of actions are written.
namespace action {

inline constexpr Action compute = {};
inline constexpr Action return_x = {Action::Verb::copy, Action::Source::x};
inline constexpr Action quieten_x = {Action::Verb::quieten, Action::Source::x};
inline constexpr Action quieten_y = {Action::Verb::quieten, Action::Source::y};

constexpr Action deliver(Constant constant) {
  return {Action::Verb::copy, Action::Source::entry, static_cast<uint8_t>(constant)};
}
constexpr Action negated(Action copy) { return {Action::Verb::negate, copy.source, copy.entry}; }
constexpr Action fail(Code code) {
  return {Action::Verb::fail, Action::Source::entry, static_cast<uint8_t>(code)};
}

}  // namespace action

// What a function does for each class of one operand. Unless it says otherwise, it returns a NaN,
// made quiet, and computes for anything else.
struct Actions {
  Action signalling_nan = action::quieten_x;
  Action quiet_nan = action::return_x;
  Action plus_infinity = action::compute;
  Action minus_infinity = action::compute;
  Action plus_normal = action::compute;
  Action minus_normal = action::compute;
  Action plus_subnormal = action::compute;
  Action minus_subnormal = action::compute;
  Action plus_zero = action::compute;
  Action minus_zero = action::compute;

  constexpr Action operator[](Class c) const {
    return std::bit_cast<std::array<Action, class_count>>(*this)[static_cast<int>(c)];
  }

  // One action for both NaNs, and one for everything else.
  static constexpr Actions uniform(Action nan, Action other) {
    return {nan, nan, other, other, other, other, other, other, other, other};
  }
};

// For a function of x and y: what it does for each class of y, given the class of x.
using ActionsForY = Actions (*)(Class x);

namespace detail {

VORN_RARE std::optional<Quad> settle_rare(Quad x, const Actions& actions, Raise raise);
VORN_RARE std::optional<Quad> settle_rare(Quad x, Quad y, ActionsForY actions, Raise raise);

}  // namespace detail

// The function's result, unless it has to compute. Either way a signalling NaN raises invalid, and
// a subnormal the denormal flag. With `raise` on, a result for a finite x other than 0 is inexact.
VORN_INLINE std::optional<Quad> settle(Quad x, const Actions& actions, Raise raise = Raise::on) {
  const bool computes = fp::sign_bit(x) ? actions.minus_normal.verb == Action::Verb::compute
                                        : actions.plus_normal.verb == Action::Verb::compute;
  if (fp::is_normal(x) && computes) [[likely]]
    return std::nullopt;
  return detail::settle_rare(x, actions, raise);
}

// The same for two operands. A signalling x comes back quiet without a look at y.
template <ActionsForY actions>
VORN_INLINE std::optional<Quad> settle(Quad x, Quad y, Raise raise) {
  constexpr auto computes_for = [](Class x_class) {
    return actions(x_class).plus_normal.verb == Action::Verb::compute &&
           actions(x_class).minus_normal.verb == Action::Verb::compute;
  };
  constexpr bool positive_computes = computes_for(Class::plus_normal);
  constexpr bool negative_computes = computes_for(Class::minus_normal);
  const bool computes = fp::sign_bit(x) ? negative_computes : positive_computes;
  if (fp::is_normal(x) && fp::is_normal(y) && computes) [[likely]]
    return std::nullopt;
  return detail::settle_rare(x, y, actions, raise);
}

}  // namespace vorn::quad::engine
