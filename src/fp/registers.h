// The control and status registers of the two floating-point units.
#pragma once

#include "fp/bits.h"

namespace vorn::fp {

// The exception flags, at the same places in MXCSR and the x87 status word.
namespace flag {
inline constexpr uint32_t invalid = 0x01;
inline constexpr uint32_t denormal = 0x02;
inline constexpr uint32_t divide_by_zero = 0x04;
inline constexpr uint32_t overflow = 0x08;
inline constexpr uint32_t underflow = 0x10;
inline constexpr uint32_t inexact = 0x20;
inline constexpr uint32_t all = 0x3f;
}  // namespace flag

// In the order in which both units encode them.
enum class Rounding : uint8_t { nearest, downward, upward, toward_zero };

namespace mxcsr {

inline constexpr uint32_t denormals_are_zero = 0x40;
inline constexpr int mask_shift = 7;
inline constexpr uint32_t masks = flag::all << mask_shift;
inline constexpr int rounding_shift = 13;
inline constexpr uint32_t rounding_field = 3 << rounding_shift;
inline constexpr uint32_t flush_to_zero = 0x8000;

// Slow, at nearly 4 ns: fast paths learn the direction from is_directed() instead.
VORN_INLINE uint32_t read() {
  uint32_t word;
  asm volatile("stmxcsr %0" : "=m"(word));
  return word;
}

VORN_INLINE void write(uint32_t word) { asm volatile("ldmxcsr %0" : : "m"(word)); }

VORN_INLINE Rounding rounding() { return Rounding((read() & rounding_field) >> rounding_shift); }

}  // namespace mxcsr

namespace x87 {

inline constexpr uint16_t masks = flag::all;
inline constexpr uint16_t precision_field = 0x300;  // all set: 64 bits
inline constexpr int rounding_shift = 10;
inline constexpr uint16_t rounding_field = 3 << rounding_shift;

VORN_INLINE uint16_t control() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

VORN_INLINE void set_control(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

VORN_INLINE uint16_t status() {
  uint16_t word;
  asm volatile("fnstsw %0" : "=am"(word));
  return word;
}

VORN_INLINE void clear_flags() { asm volatile("fnclex"); }

VORN_INLINE Rounding rounding() { return Rounding((control() & rounding_field) >> rounding_shift); }

// What FNSTENV stores. It is the only way to set flags, and with its FLDENV takes 65 ns.
struct Environment {
  alignas(4) uint16_t control;
  alignas(4) uint16_t status;
  alignas(4) uint16_t tags;
  uint32_t last_instruction[4];
};

// Leaves every exception masked, until the next load().
VORN_INLINE Environment store() {
  Environment environment;
  asm volatile("fnstenv %0" : "=m"(environment));
  return environment;
}

VORN_INLINE void load(const Environment& environment) {
  asm volatile("fnclex; fldenv %0" : : "m"(environment));
}

}  // namespace x87

// The flags that both units hold, so that an attempt whose result is dropped can take back its own.
struct RaisedFlags {
  uint32_t sse;
  uint16_t x87;
};

VORN_INLINE RaisedFlags raised_flags() {
  return {mxcsr::read() & flag::all, static_cast<uint16_t>(x87::status() & flag::all)};
}

// Lowers the underflow flag in each unit that has raised it since `earlier` was read, and keeps
// the other flags. The x87 unit's, at 65 ns, only if it raised one.
VORN_INLINE void lower_underflow_since(RaisedFlags earlier) {
  const uint32_t word = mxcsr::read();
  if ((word & ~earlier.sse & flag::underflow) != 0) mxcsr::write(word & ~flag::underflow);
  if ((x87::status() & ~earlier.x87 & flag::underflow) != 0) {
    x87::Environment environment = x87::store();
    environment.status = static_cast<uint16_t>(environment.status & ~flag::underflow);
    x87::load(environment);
  }
}

// Lowers the flags raised since `earlier` was read, and keeps those raised before. The x87 unit's,
// at 65 ns, only if it raised one.
VORN_INLINE void lower_flags_since(RaisedFlags earlier) {
  mxcsr::write((mxcsr::read() & ~flag::all) | earlier.sse);
  if ((x87::status() & flag::all) != earlier.x87) {
    x87::Environment environment = x87::store();
    environment.status = static_cast<uint16_t>((environment.status & ~flag::all) | earlier.x87);
    x87::load(environment);
  }
}

}  // namespace vorn::fp
