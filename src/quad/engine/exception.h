// The engine's own error reports. They set errno and raise a flag, and know nothing of the error
// modes, hooks and messages of frame/report.h.
#pragma once

#include "fp/bits.h"

namespace vorn::ux {

// Rows of the table of responses in exception.cpp.
enum class Code : uint8_t {
  none = 0,  // for an error that cannot occur
  fmod_by_zero = 70,
  fmod_of_infinity = 71,
  pow_overflow = 76,
  pow_underflow = 78,
  pow_invalid = 79,
  pow_pole = 80,
  powi_overflow = 91,
  powi_negative_overflow = 92,
  powi_underflow = 93,
  powi_negative_underflow = 94,
  powi_pole = 96,
  powi_negative_pole = 97,
  remainder_by_zero = 101,
  remainder_of_infinity = 102,
  sqrt_of_negative = 112,
  rsqrt_pole = 113,
  rsqrt_negative_pole = 114,
  j1_underflow = 129,
  j1_negative_underflow = 130,
  jn_underflow = 131,
  jn_negative_underflow = 132,
  y0_of_negative = 136,
  y0_pole = 137,
  y1_of_negative = 138,
  y1_pole = 139,
  y1_overflow = 140,
  yn_of_negative = 141,
  yn_pole = 142,
  yn_negative_overflow = 143,
  yn_overflow = 144,
  lgamma_overflow = 145,
  lgamma_of_infinity = 146,
  lgamma_of_minus_infinity = 147,
  lgamma_pole = 148,
  lgamma_of_zero = 149,
  erf_underflow = 150,
  remquo_by_zero = 174,
  remquo_of_infinity = 175,
  erfcx_underflow = 188,
  erfcx_overflow = 189,
};

// A few codes set errno even where it is waived.
enum class Errno : bool { set, waived };

// Reports an error and returns the value to deliver, which for an underflow is `computed`.
VORN_RARE Quad report(Code code, Quad computed, Errno use = Errno::set);

}  // namespace vorn::ux
