// The float encoding of every binary16 pattern, computed by the compiler.
//
// Callers see it as an array of 65536 words. It is defined here as a struct holding that array,
// which a constant expression can fill; this file therefore does not see that declaration.
#include "exact/half/decoding.h"

namespace vorn::exact {
namespace {

consteval DecodingTable decoding_table() {
  DecodingTable table{};
  for (uint32_t half = 0; half < half_patterns; ++half) table.entries[half] = float_bits_of(half);
  return table;
}

}  // namespace

VORN_EXPORT constinit const DecodingTable half_to_float_table = decoding_table();

}  // namespace vorn::exact
