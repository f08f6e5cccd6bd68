// Running code under a fixed rounding direction or x87 precision, whatever the caller has set.
//
// The usual modes are the wanted ones, so each form tests first and writes no register unless it
// must. Afterwards each unit has the caller's modes again, and the flags raised meanwhile stay.
#pragma once

#include <type_traits>

#include "fp/barrier.h"
#include "fp/registers.h"

namespace vorn::fp {

enum class Mode : uint8_t {
  sse_nearest = 1,
  x87_nearest = 2,
  extended = 4,  // x87 results keep 64 bits
  nearest = sse_nearest | x87_nearest,
};

constexpr Mode operator|(Mode a, Mode b) { return Mode(uint8_t(a) | uint8_t(b)); }
constexpr bool includes(Mode mode, Mode part) { return (uint8_t(mode) & uint8_t(part)) != 0; }

// How to learn the SSE rounding direction.
enum class Probe : uint8_t {
  inexact,  // free, but raises inexact: for paths that raise it anyway
  sse41,    // free and silent, from SSE4.1 on
  mxcsr,    // silent and slow
};

template <Probe probe = Probe::inexact>
VORN_INLINE bool is_directed() {
  if constexpr (probe == Probe::inexact) {
    const double tiny = opaque(0x1p-60);
    return 1 + tiny > 1 - tiny;
  } else if constexpr (probe == Probe::sse41) {
    // Only rounding to nearest takes 0.75 to 1 and 0.25 to 0.
    constexpr uint64_t quarters = uint64_t{bits(0.25f)} << 32 | bits(0.75f);
    double lanes;
    asm volatile("roundps $12, %1, %0" : "=x"(lanes) : "x"(from_bits(quarters)));
    return bits(lanes) != bits(1.0f);
  } else {
    return mxcsr::rounding() != Rounding::nearest;
  }
}

// Whether the caller's modes are already the wanted ones.
template <Mode mode, Probe probe = Probe::inexact>
VORN_INLINE bool holds() {
  constexpr uint16_t ones = includes(mode, Mode::extended) ? x87::precision_field : 0;
  constexpr uint16_t zeros = includes(mode, Mode::x87_nearest) ? x87::rounding_field : 0;
  if constexpr ((ones | zeros) != 0) {
    if ((x87::control() & (ones | zeros)) != ones) return false;
  }
  if constexpr (includes(mode, Mode::sse_nearest)) return !is_directed<probe>();
  return true;
}

// Sets the modes for its lifetime. Arithmetic must be pinned inside it, as run_in and call_in do.
template <Mode mode>
class ModeScope {
 public:
  VORN_INLINE ModeScope() {
    if constexpr (changes_x87) {
      control_ = x87::control();
      uint16_t wanted = control_;
      if (includes(mode, Mode::extended)) wanted |= x87::precision_field;
      if (includes(mode, Mode::x87_nearest)) wanted &= ~x87::rounding_field;
      x87::set_control(wanted);
    }
    if constexpr (changes_sse) {
      const uint32_t word = mxcsr::read();
      direction_ = word & mxcsr::rounding_field;
      mxcsr::write(word ^ direction_);
    }
  }

  VORN_INLINE ~ModeScope() {
    if constexpr (changes_sse) mxcsr::write(mxcsr::read() | direction_);
    if constexpr (changes_x87) x87::set_control(control_);
  }

  ModeScope(const ModeScope&) = delete;
  ModeScope& operator=(const ModeScope&) = delete;

 private:
  static constexpr bool changes_x87 = includes(mode, Mode::extended | Mode::x87_nearest);
  static constexpr bool changes_sse = includes(mode, Mode::sse_nearest);

  uint16_t control_ = 0;
  uint32_t direction_ = 0;
};

// Calls a function under the modes. A whole function that needs them starts with
//
//   if (!fp::holds<mode>()) [[unlikely]] return fp::call_in<mode>(this_function, x);
//
// which keeps one copy of its body and leaves its arguments where the caller put them.
template <Mode mode, class Result, class... Parameters>
VORN_RARE Result call_in(Result (*function)(Parameters...),
                         std::type_identity_t<Parameters>... arguments) {
  const ModeScope<mode> scope;
  return opaque(function)(arguments...);
}

// Runs a short inline body, which returns its results, under the modes. The body is expanded twice,
// so it keeps the instruction set of the function that it stands in.
template <Mode mode, auto body, Probe probe = Probe::inexact, class... Arguments>
VORN_INLINE auto run_in(Arguments... arguments) {
  if (holds<mode, probe>()) [[likely]]
    return body(arguments...);
  const ModeScope<mode> scope;
  return opaque(body(opaque(arguments)...));
}

template <auto body, Probe probe = Probe::inexact, class... Arguments>
VORN_INLINE auto in_nearest(Arguments... arguments) {
  return run_in<Mode::sse_nearest, body, probe>(arguments...);
}

}  // namespace vorn::fp
