// Binary128 values as integers that are ordered as they are. A NaN has no rank.
#pragma once

#include "quad/words.h"

namespace vorn::quad {

// -0 comes just below +0.
VORN_INLINE int128_t strict_rank(Quad x) {
  return static_cast<int128_t>(fp::magnitude_bits(x)) ^ -int64_t{fp::sign_bit(x)};
}

// The two zeros are equal.
VORN_INLINE int128_t rank(Quad x) { return strict_rank(x) + fp::sign_bit(x); }

VORN_INLINE bool is_unordered(Quad x, Quad y) { return fp::is_nan(x) || fp::is_nan(y); }

}  // namespace vorn::quad
