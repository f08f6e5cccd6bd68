// The square roots.
#include "complex/references.h"

namespace vorn::test::complex {
namespace {

std::vector<Region> root_plane(double largest) {
  std::vector<Region> regions = plane(largest);
  const Range all = signed_binades(0, largest);
  // Parts of very different sizes, and both beside the ends of the range.
  regions.emplace_back(Region({signed_binades(1e-5, largest), signed_binades(0, 1e-30)}));
  regions.emplace_back(Region({signed_binades(0, 1e-30), signed_binades(1e-5, largest)}));
  regions.emplace_back(Region({signed_binades(largest / 1e9, largest), all}));
  return regions;
}

const Rows rows = {
    {.name = "csqrt",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = mpc_sqrt,
     .regions = root_plane(1e308),
     .bound = 0.51,
     .directed_bound = 1.01,
     .timed = everyday()},
    {.name = "csqrtf",
     .signature = signature<vorn_complex_float(vorn_complex_float)>(),
     .reference = mpc_sqrt,
     .regions = root_plane(3e38),
     // The reciprocal square root is good to 2^-29 only.
     .bound = 0.53,
     .directed_bound = 1.03,
     .timed = everyday()},
};

}  // namespace
}  // namespace vorn::test::complex
