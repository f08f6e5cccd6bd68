// The inverse circular and hyperbolic functions.
#include "complex/references.h"

namespace vorn::test::complex {
namespace {

// Everywhere, and beside the branch points 1 and -1 and both sides of the cuts beyond them.
std::vector<Region> inverse_plane(double largest) {
  std::vector<Region> regions = plane(largest);
  regions.emplace_back(Region({beside(1), signed_binades(0, 1e-3)}));
  regions.emplace_back(Region({beside(-1), signed_binades(0, 1e-3)}));
  regions.emplace_back(Region({signed_binades(1, 1e3), signed_binades(0, 1e-20)}));
  regions.emplace_back(Region({signed_binades(0, 1e-20), signed_binades(1, 1e3)}));
  return regions;
}

// x + iy with q = ((1 + x)^2 + y^2) / ((1 - x)^2 + y^2) within 5% of 1.03 or of 1/1.03: both sides
// of |q - 1| = 0.03, above which the real part of atanh is ln q / 4, whose roundings in 80 bits
// the logarithm magnifies some 34 times there.
Reals beside_switch_of_quotient(Random& random) {
  const Real t = Real(0.03) * (1 + uniform(-0.05, 0.05).draw(random, kind_of<__float128>));
  const Real y = signed_binades(0x1p-30, 8).draw(random, kind_of<double>);
  // t ((1 - x)^2 + y^2) = 4x
  const Real b = 2 * t + 4;
  const Real x = (b - compute(mpfr_sqrt, b * b - 4 * t * t * (1 + y * y))) / (2 * t);
  return {random.coin() ? -x : x, y};
}

Reals beside_switch_of_quotient_turned(Random& random) {
  const Reals z = beside_switch_of_quotient(random);
  return {z[1], z[0]};
}

using Double = vorn_complex_double;
using Float = vorn_complex_float;

const Rows rows = {
    // Each step rounds in the caller's direction, so where a part lies a sliver below a power of
    // two, as at 1 + 2^-146 i, the last rounding can reach the binade above: two ulps of its own.
    unary_row<Double>("cacos", "ex", mpc_acos, inverse_plane(1e308), 0.52, 2.01),
    unary_row<Float>("cacosf", "", mpc_acos, inverse_plane(3e38), 0.501, 1.01),
    unary_row<Double>("cacosh", "ex", mpc_acosh, inverse_plane(1e308), 0.52, 2.01),
    // Rounded twice in a direction, a part just below a power of two can reach the binade above.
    unary_row<Float>("cacoshf", "", mpc_acosh, inverse_plane(3e38), 0.501, 2.01),
    unary_row<Double>("casinh", "ex", mpc_asinh, inverse_plane(1e308), 0.52, 2.01),
    unary_row<Float>("casinhf", "ex", mpc_asinh, inverse_plane(3e38), 0.501, 1.01),
    // Where |q - 1| is just above 0.03 the logarithm of the quotient q magnifies its roundings in
    // 80 bits some 34 times: up to 0.55 ulps, and as much again in a direction.
    unary_row<Double>(
        "catanh", "ex", mpc_atanh,
        joined(inverse_plane(1e308), {Region(beside_switch_of_quotient).sampled(5000)}), 0.56, 1.1),
    unary_row<Float>("catanhf", "ex", mpc_atanh, inverse_plane(3e38), 0.501, 1.01),
    unary_row<Double>("casin", "", mpc_asin, inverse_plane(1e308), 0.52, 2.01),
    unary_row<Float>("casinf", "", mpc_asin, inverse_plane(3e38), 0.501, 1.01),
    // catanh turned a quarter, with its 0.55 ulps beside the switch of its real part.
    unary_row<Double>(
        "catan", "", mpc_atan,
        joined(inverse_plane(1e308),
               {Region(beside_switch_of_quotient_turned).allowing(0.56, "", 1.1).sampled(5000)}),
        0.53, 1.1),
    unary_row<Float>("catanf", "", mpc_atan, inverse_plane(3e38), 0.501, 1.01),
};

}  // namespace
}  // namespace vorn::test::complex
