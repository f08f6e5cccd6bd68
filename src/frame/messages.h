// Error messages, from the catalog "libm.cat" where there is one.
#pragma once

#include <cstdint>

namespace vorn::frame {

// The numbers are those of the catalog's first set.
enum class Message : std::uint8_t {
  general = 1,
  zero_to_zero,
  zero_to_negative,
  negative_to_fraction,
};

// Writes to standard error, and leaves errno as it was.
void write_message(Message message, const char* function, const char* suffix, const char* type);

}  // namespace vorn::frame
