// The built library, and calls of it under chosen modes.
#pragma once

#include <string>

#include "support/signature.h"

namespace vorn::test {

// The address of an exported name; null if libvorn does not itself define it.
void* find_symbol(const std::string& name);

// As find_symbol, but throws instead.
void* symbol(const std::string& name);

// The system's function of that name (libquadmath's `expq` for `__expq`); null if it has none.
void* yardstick(const std::string& name);

int feature_level();

// The state of both floating-point units.
struct Modes {
  Rounding sse = Rounding::nearest;
  Rounding x87 = sse;
  bool denormals_are_zero = false;
  bool flush_to_zero = false;
  bool short_precision = false;  // the x87 rounds to 24 bits
  uint32_t flags = 0;            // raised beforehand, in both units
};

// Sets the modes, and puts the default ones back, with no flags, when it ends.
class ScopedModes {
 public:
  explicit ScopedModes(const Modes& modes);
  ~ScopedModes();
  ScopedModes(const ScopedModes&) = delete;
  ScopedModes& operator=(const ScopedModes&) = delete;

  static uint32_t flags();       // of either unit
  static uint32_t flags_kept();  // of both units, so that a cleared status word shows
  bool intact() const;  // the control words are as they were set, and the x87 stack is empty

 private:
  uint32_t mxcsr_;
  uint16_t x87_control_;
};

struct Outcome {
  Values outputs;
  uint32_t flags;
  uint32_t flags_kept;
  int error_number;
  bool modes_intact;
};

Outcome call(void* function, const Signature& signature, const Values& inputs,
             const Modes& modes = {});

}  // namespace vorn::test
