// The hyperbolic functions and their quarter turns, the circular ones.
#include "complex/references.h"

namespace vorn::test::complex {
namespace {

// Everyday arguments, real parts of every size up to beyond overflow, and imaginary parts of every
// size.
std::vector<Region> hyperbolic_plane(double overflow, double largest) {
  const Range angle = signed_binades(0, largest);
  return {Region({uniform(-3, 3), uniform(-3, 3)}),
          Region({uniform(-overflow, overflow), uniform(-10, 10)}),
          Region({signed_binades(0, 2 * overflow), angle}),
          Region({signed_binades(0, 1e-3), signed_binades(0, 1e-3)}),
          Region({beside(overflow), uniform(-3, 3)})};
}

// For tanh, also real parts from where the real part lies beside +-1 to past where it stops
// changing, with imaginary parts on both sides of pi/4, where it crosses +-1.
std::vector<Region> tangent_plane(double overflow, double largest) {
  std::vector<Region> regions = hyperbolic_plane(overflow, largest);
  regions.push_back(Region({signed_binades(20, 1100), uniform(-3, 3)}));
  return regions;
}

// The same turned a quarter, for the circular functions.
std::vector<Region> turned(std::vector<Region> regions) {
  for (Region& region : regions) std::swap(region.ranges[0], region.ranges[1]);
  return regions;
}

std::vector<Region> circular_plane(double overflow, double largest) {
  return turned(hyperbolic_plane(overflow, largest));
}

using Double = vorn_complex_double;
using Float = vorn_complex_float;

const Rows rows = {
    unary_row<Double>("ccosh", "ex", mpc_cosh, hyperbolic_plane(710.5, 1e308), 0.52, 1.1),
    unary_row<Float>("ccoshf", "ex", mpc_cosh, hyperbolic_plane(89.5, 3e38), 0.501, 1.01),
    unary_row<Double>("csinh", "ex", mpc_sinh, hyperbolic_plane(710.5, 1e308), 0.52, 1.1),
    unary_row<Float>("csinhf", "ex", mpc_sinh, hyperbolic_plane(89.5, 3e38), 0.501, 1.01),
    with_bounded_parts(
        unary_row<Double>("ctanh", "ex", mpc_tanh, tangent_plane(20, 1e308), 0.53, 1.07)),
    with_bounded_parts(
        unary_row<Float>("ctanhf", "ex", mpc_tanh, tangent_plane(10, 3e38), 0.501, 1.01)),
    unary_row<Double>("ccos", "", mpc_cos, circular_plane(710.5, 1e308), 0.52, 1.1),
    unary_row<Float>("ccosf", "", mpc_cos, circular_plane(89.5, 3e38), 0.501, 1.01),
    unary_row<Double>("csin", "", mpc_sin, circular_plane(710.5, 1e308), 0.52, 1.1),
    unary_row<Float>("csinf", "", mpc_sin, circular_plane(89.5, 3e38), 0.501, 1.01),
    with_bounded_parts(
        unary_row<Double>("ctan", "", mpc_tan, turned(tangent_plane(20, 1e308)), 0.53, 1.07)),
    with_bounded_parts(
        unary_row<Float>("ctanf", "", mpc_tan, turned(tangent_plane(10, 3e38)), 0.501, 1.01)),
};

}  // namespace
}  // namespace vorn::test::complex
