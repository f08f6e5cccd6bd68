// The default NaN, sign bit and all, with the number in a tag as the low word of its payload.
#include <vorn/quad.h>

#include "exact/kernels.h"
#include "quad/words.h"

namespace vorn::quad {

VORN_EXPORT Quad __nanq(const char* tag) {
  return from_words(high_word(default_nan), __libm_conv_strtoull(tag));
}

}  // namespace vorn::quad
