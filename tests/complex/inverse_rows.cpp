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

template <class Z>
Function row(const std::string& name, const std::string& variants,
             int (*reference)(mpc_ptr, mpc_srcptr, mpc_rnd_t), double largest, double bound,
             double directed_bound) {
  return {.name = name,
          .signature = signature<Z(Z)>(),
          .variants = variants,
          .reference = reference,
          .regions = inverse_plane(largest),
          .bound = bound,
          .directed_bound = directed_bound,
          .timed = everyday()};
}

using Double = vorn_complex_double;
using Float = vorn_complex_float;

const Rows rows = {
    row<Double>("cacos", "ex", mpc_acos, 1e308, 0.52, 1.1),
    row<Float>("cacosf", "", mpc_acos, 3e38, 0.501, 1.01),
    row<Double>("cacosh", "ex", mpc_acosh, 1e308, 0.52, 1.1),
    row<Float>("cacoshf", "", mpc_acosh, 3e38, 0.501, 1.01),
    row<Double>("casinh", "ex", mpc_asinh, 1e308, 0.52, 1.1),
    row<Float>("casinhf", "ex", mpc_asinh, 3e38, 0.501, 1.01),
    row<Double>("catanh", "ex", mpc_atanh, 1e308, 0.52, 1.1),
    row<Float>("catanhf", "ex", mpc_atanh, 3e38, 0.501, 1.01),
    row<Double>("casin", "", mpc_asin, 1e308, 0.52, 1.1),
    row<Float>("casinf", "", mpc_asin, 3e38, 0.501, 1.01),
    row<Double>("catan", "", mpc_atan, 1e308, 0.52, 1.1),
    row<Float>("catanf", "", mpc_atan, 3e38, 0.501, 1.01),
};

}  // namespace
}  // namespace vorn::test::complex
