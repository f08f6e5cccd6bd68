// Packing at both ends of the range.
#include "quad/engine/packing.h"

#include <algorithm>

#include "quad/engine/exports.h"

namespace vorn::quad::engine {

// Finishes the packing that the inline pack hands over: zeros return at once, exponents out of
// range go to report with the caller's code, and the rest is rounded first and then judged by its
// encoding.
Quad detail::pack_rare(Value x, Code underflow, Code overflow, Raise raise) {
  const Quad signed_zero = fp::negate_if(x.is_negative(), Quad{});
  if (x.exponent == zero_exponent) return signed_zero;
  if (x.exponent < min_subnormal_exponent - 1) return report(underflow, signed_zero);
  if (x.exponent > max_exponent)
    return report(overflow, fp::negate_if(x.is_negative(), fp::infinity<Quad>));

  // The checks above bound the shift by 113, where the leading bit lands at bit 14 and rounds up
  // to the smallest subnormal.
  const int32_t exponent = std::max(x.exponent, min_normal_exponent);
  const Quad result = round_and_encode(x.sign, exponent, x.fraction() >> (exponent - x.exponent));
  if (fp::is_infinite(result)) return report(overflow, result);
  if (raise == Raise::off) return result;
  if (fp::is_subnormal(result)) return report(underflow, result, Errno::waived);
  fp::raise_inexact();
  return result;
}

VORN_EXPORT void __xnum_pack__(Value* x, Quad* result, uint64_t underflow_code,
                               uint64_t overflow_code, const Context* context) {
  *result = pack(*x, Code(underflow_code), Code(overflow_code), context->raise());
}

}  // namespace vorn::quad::engine
