// Results that go to a caller's memory. Of each 16-byte slot only the value's ten bytes are
// written.
#pragma once

#include "quad/multiword/triple.h"

namespace vorn::quad {

VORN_INLINE void store(long double* out, long double value) { __builtin_memcpy(out, &value, 10); }

VORN_INLINE void store(long double* hi, long double* lo, Pair value) {
  store(hi, value.hi);
  store(lo, value.lo);
}

VORN_INLINE void store(Pair* out, Pair value) { store(&out->hi, &out->lo, value); }

VORN_INLINE void store(Triple* out, Triple value) {
  store(&out->hi, value.hi);
  store(&out->mid, &out->lo, tail(value));
}

}  // namespace vorn::quad
