// What the division, the square root and the remainders need to start from an estimate in double
// precision.
#pragma once

#include "fp/barrier.h"
#include "fp/registers.h"

namespace vorn::quad::engine {

// Undoes the inexact flag, the only one that a seed can raise. The seed's operands and results
// must be pinned inside the scope with fp::opaque.
class QuietScope {
 public:
  VORN_INLINE QuietScope() : saved_(fp::mxcsr::read()) {}

  VORN_INLINE ~QuietScope() {
    if ((saved_ & fp::flag::inexact) == 0) fp::mxcsr::write(saved_);
  }

  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;

 private:
  uint32_t saved_;
};

// For n < 2^63, which the processor converts in one instruction.
VORN_INLINE double to_double(uint64_t n) { return static_cast<double>(static_cast<int64_t>(n)); }

// To the precision of a float.
VORN_INLINE double round_to_float(double x) { return static_cast<float>(x); }

// For |x| < 2^63. A negative result is in two's complement.
VORN_INLINE uint64_t truncate(double x) { return static_cast<uint64_t>(static_cast<int64_t>(x)); }

}  // namespace vorn::quad::engine
