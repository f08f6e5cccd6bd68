// 2^x in binary128, by the tables of core.h. The step is 2^-14, so the reduction is exact.
#include <vorn/quad_exp_log.h>

#include "quad/explog/exp/core.h"
#include "quad/explog/exp/range.h"

namespace vorn::quad {
namespace {

constexpr int lowest_exponent = Format::min_exponent - Format::fraction_bits;
constexpr double underflow_limit = 1 - lowest_exponent;

// (2^r - 1) / r, for |r| <= 2^-15
constexpr Series<3, 3> series = {
    {{0x1.62e42fefa39ef358p-1L, -0x1.b0e2633fe0305054p-67L},
     {0x1.ebfbdff82c58ea86p-3L, 0x1.e2d60dd92df5fcep-68L},
     {0x1.c6b08d704a0bf8b4p-5L, -0x1.8e934ce08ab56f9p-70L}},
    {0x1.3b2ab6fba4e7729cp-7L, 0x1.5d87fe78c27036dep-10L, 0x1.430912f85d04345ep-13L}};

VORN_INLINE ExpArgument reduce(Quad argument) {
  const Pair x = split(argument);
  const auto [n, count] = fp::round_by_shifter(x.hi * steps_per_octave);
  return {divide_steps(count), pair::add_lesser(x.hi - n / steps_per_octave, x.lo)};
}

VORN_INLINE Quad checked(Rounded result, Quad x) {
  return check_range(result, Error::exp2_overflow, Error::exp2_underflow, x);
}

Quad exp2q(Rounding direction, Quad x) {
  if (!in_window<0x1p-115, underflow_limit>(x)) [[unlikely]]
    return exp_rare(direction, x, Error::exp2_overflow, Error::exp2_underflow);

  if (const int n = small_integer_or_zero(x); n != 0) {
    const Rounded power = round_wide({false, n, uint128_t{1} << 127}, direction);
    const bool exact = n >= lowest_exponent && n <= Format::max_exponent;
    return exact ? power.value : checked(power, x);
  }

  const auto [steps, r] = reduce(x);
  const auto [power, exponent] = reconstruct_exp(steps, pair::mul(sum_series(series, r), r));
  return checked(round_pair(power, direction, false, exponent), x);
}

}  // namespace

VORN_EXPORT Quad __libm___exp2q_ex(Quad x) { return in_frame<exp2q>(x); }
VORN_ALIAS(__libm___exp2q_e7, __libm___exp2q_ex);

}  // namespace vorn::quad
