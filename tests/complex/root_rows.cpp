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

}  // namespace

std::vector<Region> square_root_borders(const Real& largest) {
  const Range all = signed_binades(0, largest);
  return {apart(all, 56, 60, Region::Order::smaller_first).sampled(5000),
          apart(all, 56, 60, Region::Order::larger_first).sampled(5000)};
}

namespace {

// z = (a + ib)^2 with one of a and b a power of two and the other of `bits` bits, near enough in
// size that both parts of z hold exactly: a format of 2 bits + 6 digits or more.
template <int bits>
Reals exact_squares(Random& random) {
  const long k = random.between(-40, 40);
  const Real power = scaled(1, k);
  const Real other = scaled(2 * random.between(0, (int64_t{1} << (bits - 1)) - 1) + 1,
                            k - bits + random.between(-2, 2));
  const bool power_is_real = random.coin();
  const Real a = power_is_real ? power : other;
  const Real b = power_is_real ? other : power;
  const Real y = 2 * a * b;
  return {a * a - b * b, random.coin() ? y : -y};
}

const Rows rows = {
    {.name = "csqrt",
     .signature = signature<vorn_complex_double(vorn_complex_double)>(),
     .reference = mpc_sqrt,
     .regions = joined(root_plane(1e308), square_root_borders(1e308)),
     // Past the gap, with |x| the smaller, both parts are sqrt(|y|/2): that leaves out a relative
     // |x|/(2|y|) of up to 2^-59, some 2^-6 ulp. With |y| the smaller, what the path leaves out
     // lies below 2^-116.
     .bound = 0.516,
     .directed_bound = 1.016,
     .timed = everyday(),
     .exact = {exact_squares<23>}},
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
