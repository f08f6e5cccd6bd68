// Conjugation and projection, in any format. Both work on the encodings alone.
#pragma once

#include "complex/parts.h"

namespace vorn::complex {

template <class Z>
VORN_INLINE Z conjugate(const Z& z) {
  const auto& [x, y] = z;
  return Z{x, fp::negate_if(true, y)};
}

// All infinities are one point of the sphere, even those whose other part is a NaN.
template <class Z>
VORN_INLINE Z projection(const Z& z) {
  const auto& [x, y] = z;
  if (!fp::is_infinite(x) && !fp::is_infinite(y)) return z;
  return Z{fp::infinity<std::remove_cvref_t<decltype(x)>>, zero_signed_as(y)};
}

}  // namespace vorn::complex
