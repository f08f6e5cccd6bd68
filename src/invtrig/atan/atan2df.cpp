// atan2 in degrees, in float: the angle of the nearest axis, plus or minus the arctangent of the
// smaller operand over the larger, which one polynomial in double gives.
#include <vorn/invtrig.h>

#include <algorithm>

#include "invtrig/atan/degrees.h"

namespace vorn::invtrig::degrees {

VORN_EXPORT float __libm_atan2df_ex(float y, float x) {
  if (is_special_point(y, x)) [[unlikely]] {
    if (either_is_nan(y, x)) return propagate_nan(y, x);
    return report_if_origin(Error::atan2d_zeros,
                            fp::copy_sign<float>(45 * special_eighths(y, x), y), x, y);
  }
  if (fp::magnitude_bits(y) == fp::magnitude_bits(x)) [[unlikely]]
    return fp::copy_sign(fp::sign_bit(x) ? 135.0f : 45.0f, y);

  const double height = fp::abs(y);
  const double width = fp::abs(x);
  const double q = std::min(height, width) / std::max(height, width);
  // Below 2^-250 the products of the polynomial's q^4 with its smaller coefficients, down to
  // 2^-5, could underflow beside a normal result, and every term but the first lies far below the
  // last place of the result, so it may as well be evaluated there.
  const double clamped = fp::maximum(q, 0x1p-250);
  const double z = clamped * clamped;
  const double offset = atand_over_argument(z) * fp::copy_sign<double>(q, y);

  const bool is_steep = height >= width;
  const bool is_left = fp::sign_bit(x);
  const double axis = fp::copy_sign<double>(90 * (is_steep + 2 * (is_left && !is_steep)), y);
  return static_cast<float>(axis + minus_one_if(is_steep != is_left) * offset);
}

VORN_ALIAS(__bwr_atan2df, __libm_atan2df_ex);
VORN_ALIAS(__libm_atand2f_ex, __libm_atan2df_ex);
VORN_ALIAS(__bwr_atand2f, __libm_atan2df_ex);

}  // namespace vorn::invtrig::degrees
