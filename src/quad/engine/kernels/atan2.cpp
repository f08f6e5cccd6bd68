// atan u = pi/4 + atan((u - 1) / (u + 1)) = pi/2 - atan(1/u). One of the three arguments is below
// 1/2 in magnitude, and a rational function gives its arctangent.
#include "quad/engine/constants_tables.h"
#include "quad/engine/kernel_exports.h"
#include "quad/engine/kernels/atan2_tables.h"

namespace vorn::quad::engine {
namespace {

// The angle octants * pi/4 + atan(z).
struct Reduced {
  int octants;
  Value z;
};

// The exponent of y/x, as far as the high words tell.
int32_t exponent_of_quotient(Value y, Value x) {
  const int32_t gap = y.exponent - x.exponent;
  return y.high > x.high || (y.high == x.high && gap < 1) ? gap + 1 : gap;
}

// For y and x that are not negative, and the exponent of their quotient.
Reduced reduce(Value y, Value x, int32_t exponent) {
  if (y.is_zero()) return {0, y};
  if (exponent == 0 || exponent == 1) return {1, divide(subtract(y, x), add(y, x))};

  const bool steep = exponent > 1;
  const Value z = steep ? divide(x, y) : divide(y, x);
  if (normalise(z).exponent >= 0)  // z has reached 1/2, and atan(1/2) = pi/4 - atan(1/3)
    return {1, negate_if(!steep, one_third)};
  return steep ? Reduced{2, negate(z)} : Reduced{0, z};
}

Value angle_of(Reduced reduced) {
  static constexpr Value multiples[] = {quarter_pi, scale(quarter_pi, 1), three_quarters_pi,
                                        scale(quarter_pi, 2)};
  const Value arctangent = evaluate_odd(atan_fit, scale(reduced.z, 1));
  if (reduced.octants == 0) return arctangent;
  return add<Cancellation::kept>(multiples[reduced.octants - 1], normalise(arctangent));
}

}  // namespace

VORN_EXPORT int64_t __xnum_ux_atan2__(Value* y, Value* x, uint64_t unit, Value* result) {
  const uint32_t sign = y->sign;
  const bool leftward = x && x->is_negative();
  y->sign = 0;
  if (x) x->sign = 0;
  const Value rise = normalise(*y);
  const Value run = x ? normalise(*x) : one;

  Reduced reduced = reduce(rise, run, x ? exponent_of_quotient(rise, run) : rise.exponent);
  if (leftward) reduced = {4 - reduced.octants, negate(reduced.z)};
  const Value radians = angle_of(reduced);

  const bool in_degrees = unit == unit_of_degrees;
  *result = with_sign(in_degrees ? multiply(degrees_per_radian, radians) : radians, sign);
  return !(in_degrees && rise == run);
}

}  // namespace vorn::quad::engine
