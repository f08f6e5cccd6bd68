// The hyperbolic functions and their quarter turns, the circular ones.
#include <algorithm>

#include "complex/references.h"

namespace vorn::test::complex {

// Below 2^17 the double sine and cosine kernels reduce y by multiples of pi/32 held in three
// pieces, whose sum is 2^-126.9 off, with a rounding of the product of the multiple and the last
// piece: an absolute error that grows with the multiple. Beside a zero of the sine or the
// cosine the value is as small as y's distance d from the multiple of pi/2, so the relative error
// is largest where k/d is, for y the double nearest k pi/2. These are the 64 such y with the
// largest k/d, found once among all k below 2^17 / (pi/2).
const std::vector<double>& beside_quarter_turns() {
  static const std::vector<double> hardest = [] {
    const Real quarter_turn = pi() / 2;
    std::vector<std::pair<Real, double>> all;
    for (int k = 1; Real(k) * quarter_turn < 0x1p17; ++k) {
      const Real multiple = Real(k) * quarter_turn;
      const double y = Value::rounded(multiple, kind_of<double>).as<double>();
      all.push_back({Real(k) / abs(Real(y) - multiple), y});
    }
    constexpr size_t kept = 64;
    std::partial_sort(all.begin(), all.begin() + kept, all.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> ys;
    for (size_t i = 0; i < kept; ++i) ys.push_back(all[i].second);
    return ys;
  }();
  return hardest;
}

Reals beside_quarter_turn(Random& random) {
  const std::vector<double>& ys = beside_quarter_turns();
  const double y = ys[random.next() % ys.size()];
  return {uniform(-3, 3).draw(random, kind_of<double>), random.coin() ? -y : y};
}

Reals beside_quarter_turn_turned(Random& random) {
  const Reals z = beside_quarter_turn(random);
  return {z[1], z[0]};
}

// From 2^17 to 2^30 the kernels reduce y as the real functions do, by pieces of pi/4 that hold
// each multiple to some 2^-140 of it. These are the doubles there nearest a multiple of pi/2, found
// by lattice reduction in each binade, with the largest ratio of y to their distance d from it: up
// to 2^83.5, where the kernels' sine or cosine lies 0.016 2^-53 from the value to nearest and 0.112
// in a directed rounding.
constexpr double beside_far_quarter_turns[] = {
    0x1.b951f1572eba5p+29, 0x1.b951f1572eba5p+28, 0x1.b951f1572eba5p+27, 0x1.b951f1572eba5p+26,
    0x1.b951f1572eba5p+25, 0x1.b951f1572eba5p+24, 0x1.b951f1572eba5p+23, 0x1.55202aefde314p+29};

Reals beside_far_quarter_turn(Random& random) {
  const double y = beside_far_quarter_turns[random.next() % std::size(beside_far_quarter_turns)];
  return {uniform(-3, 3).draw(random, kind_of<double>), random.coin() ? -y : y};
}

Reals beside_far_quarter_turn_turned(Random& random) {
  const Reals z = beside_far_quarter_turn(random);
  return {z[1], z[0]};
}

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

// The double functions also beside the zeros of sin y and cos y (or of sin x and cos x, turned).
// Below 2^17 the kernels' reduction leaves a relative error of up to 0.236 2^-53 in the sine or the
// cosine to nearest: with the errors of the other pairs, up to 0.76 ulps in a part, and 0.77 with
// the quotient of the tangents. In a directed rounding the product of the multiple
// and the last piece rounds by up to a whole ulp of it, and the kernels leave up to 2.17 2^-53: up
// to 3.2 ulps where the function runs in the caller's direction, as the tangents do. From 2^17 on
// the error is within the bounds to nearest, and reaches 1.12 ulps in the caller's direction. The
// others run to nearest.
enum class Direction : uint8_t { nearest, callers };

std::vector<Region> beside_zeros(std::vector<Region> regions, Reals (*near)(Random&),
                                 Reals (*far)(Random&), Direction direction) {
  const bool directed = direction == Direction::callers;
  regions.push_back(
      Region(near).allowing(directed ? 0.77 : 0.76, "", directed ? 3.2 : 1.26).sampled(5000));
  regions.push_back(directed ? Region(far).allowing(0, "", 1.13).sampled(2000)
                             : Region(far).sampled(2000));
  return regions;
}

constexpr Direction to_nearest = Direction::nearest;
constexpr Direction in_callers_direction = Direction::callers;

using Double = vorn_complex_double;
using Float = vorn_complex_float;

const Rows rows = {
    unary_row<Double>("ccosh", "ex", mpc_cosh,
                      beside_zeros(hyperbolic_plane(710.5, 1e308), beside_quarter_turn,
                                   beside_far_quarter_turn, to_nearest),
                      0.52, 1.1),
    unary_row<Float>("ccoshf", "ex", mpc_cosh, hyperbolic_plane(89.5, 3e38), 0.501, 1.01),
    unary_row<Double>("csinh", "ex", mpc_sinh,
                      beside_zeros(hyperbolic_plane(710.5, 1e308), beside_quarter_turn,
                                   beside_far_quarter_turn, to_nearest),
                      0.52, 1.1),
    unary_row<Float>("csinhf", "ex", mpc_sinh, hyperbolic_plane(89.5, 3e38), 0.501, 1.01),
    with_bounded_parts(
        unary_row<Double>("ctanh", "ex", mpc_tanh,
                          beside_zeros(tangent_plane(20, 1e308), beside_quarter_turn,
                                       beside_far_quarter_turn, in_callers_direction),
                          0.53, 1.07)),
    with_bounded_parts(
        unary_row<Float>("ctanhf", "ex", mpc_tanh, tangent_plane(10, 3e38), 0.501, 1.01)),
    unary_row<Double>("ccos", "", mpc_cos,
                      beside_zeros(circular_plane(710.5, 1e308), beside_quarter_turn_turned,
                                   beside_far_quarter_turn_turned, to_nearest),
                      0.52, 1.1),
    unary_row<Float>("ccosf", "", mpc_cos, circular_plane(89.5, 3e38), 0.501, 1.01),
    unary_row<Double>("csin", "", mpc_sin,
                      beside_zeros(circular_plane(710.5, 1e308), beside_quarter_turn_turned,
                                   beside_far_quarter_turn_turned, to_nearest),
                      0.52, 1.1),
    unary_row<Float>("csinf", "", mpc_sin, circular_plane(89.5, 3e38), 0.501, 1.01),
    with_bounded_parts(
        unary_row<Double>("ctan", "", mpc_tan,
                          beside_zeros(turned(tangent_plane(20, 1e308)), beside_quarter_turn_turned,
                                       beside_far_quarter_turn_turned, in_callers_direction),
                          0.53, 1.07)),
    with_bounded_parts(
        unary_row<Float>("ctanf", "", mpc_tan, turned(tangent_plane(10, 3e38)), 0.501, 1.01)),
};

}  // namespace
}  // namespace vorn::test::complex
