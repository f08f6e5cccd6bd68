#include "support/registry.h"

namespace vorn::test {
namespace {

using Long = long double;

Reals lgamma_and_sign(const Reals& x) {
  Real value;
  int sign = 0;
  value.make_odd_if(mpfr_lgamma(value.get(), &sign, x[0].get(), MPFR_RNDZ));
  const bool pole = value.is_infinite() && !x[0].is_zero();
  return {value, pole ? 1 : sign};
}

Real lgamma_alone(const Real& x) { return lgamma_and_sign({x})[0]; }

// A factor between 1 - 2^-n and 1 + 2^-n, for an n from 1 to 64.
Real nearly_one(Random& random) {
  return 1 + scaled(2 * random.fraction() - 1, -random.between(1, 64));
}

template <int last>
Reals beside_pole(Random& random) {
  return {nearly_one(random) - 1 - random.between(1, last)};
}

// The zeros of ln|Gamma| from -2 to -21, by Newton's method in the logarithm of their distance
// from a pole.
struct Zero {
  int pole;
  Real offset;
};

std::vector<Zero> negative_zeros() {
  std::vector<Zero> zeros;
  for (int half_units = 4; half_units < 42; ++half_units) {
    const int pole = -((half_units + 1) / 2);
    Real offset = (half_units % 2 ? 0.9 : -0.9) / compute(mpfr_gamma, Real(1 - pole));
    for (int step = 0; step < 10; ++step) {
      const Real x = pole + offset;
      offset = offset * compute(mpfr_exp, -lgamma_alone(x) / (compute(mpfr_digamma, x) * offset));
    }
    zeros.push_back({pole, offset});
  }
  return zeros;
}

const Zero& any_zero(Random& random) {
  static const std::vector<Zero> zeros = negative_zeros();
  return zeros[random.next() % (random.coin() ? zeros.size() : 6)];
}

Reals beside_zero(Random& random) {
  const auto& [pole, offset] = any_zero(random);
  return {pole + offset * nearly_one(random)};
}

// Where the zeros' windows end, and what lies outside cancels most.
Reals about_window_edge(Random& random) {
  const auto& [pole, offset] = any_zero(random);
  return {pole + offset * (0.75 + random.fraction() / 2)};
}

// The ends of the pieces are multiples of 1/16.
Reals beside_seam(Random& random) {
  return {scaled(random.between(-48, 96), -4) + nearly_one(random) - 1};
}

const std::vector<Region> lgamma_regions = {
    uniform(-20, 30), uniform(-3, 6),    all_finite(), signed_binades(0x1p-90, 0x1p90),
    binades(4, 1e4),  binades(-1e4, -4), beside_seam,  beside_pole<40>,
    beside_zero,      about_window_edge};

struct Bounds {
  double nearest;
  double directed;
};

// Where Stirling's series takes over from the polynomials, on both sides of the axis: from 512 in
// the double form, from 8192 in the float form, and from 2^80 on in the long double form, which
// then leaves out all but x (ln x - 1).
template <class T>
std::vector<Region> stirling_borders() {
  if constexpr (std::same_as<T, float>) return {beside(8192), beside(-8192)};
  if constexpr (std::same_as<T, double>) return {beside(512), beside(-512)};
  return {beside(0x1p80)};
}

template <class T>
Function lgamma_row(const std::string& suffix, Bounds bounds) {
  const std::string gamma = "gamma" + suffix;
  const bool with_sign = suffix.ends_with("_r");
  return {.name = "l" + gamma,
          .signature = with_sign ? signature<T(T, int*)>() : signature<T(T)>(),
          .variants = fp::Extended<T> ? gamma : gamma + " bwr __bwr_" + gamma,
          .reference = lgamma_and_sign,
          .regions = joined(lgamma_regions, stirling_borders<T>()),
          .bound = bounds.nearest,
          .directed_bound = bounds.directed,
          .timed = {uniform(-10, 30)},
          .samples = with_sign ? 400 : 100};
}

constexpr Bounds double_bounds = {0.52, 1.06};
constexpr Bounds float_bounds = {0.515, 1.03};
constexpr Bounds extended_bounds = {0.54, 1.04};

// A negative value is rounded as its magnitude, and its sign set afterwards.
const std::vector<Exception> sign_after_rounding = {
    {Property::thresholds, "", "a negative tgamma is rounded before its sign is set", true}};

const Rows rows = {
    lgamma_row<double>("", double_bounds),
    lgamma_row<double>("_r", double_bounds),
    lgamma_row<float>("f", float_bounds),
    lgamma_row<float>("f_r", float_bounds),
    lgamma_row<Long>("l", extended_bounds),
    lgamma_row<Long>("l_r", extended_bounds),
    {.name = "tgamma",
     .signature = signature<double(double)>(),
     .reference = mpfr_gamma,
     .regions = {uniform(-20, 30), uniform(-3, 3), uniform(-176, 173), signed_binades(0, 2),
                 beside_seam, beside_pole<175>, beside(171.6243769563027), uniform(-190, -177),
                 // The last block's results are rounded before they are scaled, and after.
                 Region(beside(-176)).allowing(0.85), Region(beside_pole<186>).allowing(0.85)},
     .bound = 0.52,
     .directed_bound = 1.025,
     .timed = {uniform(-10, 30)},
     .samples = 500,
     .exceptions = sign_after_rounding},
    {.name = "tgammaf",
     .signature = signature<float(float)>(),
     .reference = mpfr_gamma,
     .regions = {uniform(-46, 36), uniform(-3, 3), signed_binades(0, 2), beside_seam,
                 beside_pole<44>, beside(35.0401)},
     .bound = 0.515,
     .directed_bound = 1.02,
     .timed = {uniform(-10, 30)},
     .samples = 500,
     .exceptions = sign_after_rounding},
    {.name = "tgammal",
     .signature = signature<Long(Long)>(),
     .reference = mpfr_gamma,
     .regions = {uniform(-20, 30), uniform(-3, 3), uniform(-1770, 1760), signed_binades(0, 2),
                 signed_binades(0x1p-90, 2), beside_seam, beside_pole<20>, beside_pole<1768>,
                 beside(1755.548342904462917L), uniform(-1768, -1752)},
     .bound = 0.55,
     .directed_bound = 1.05,
     .timed = {uniform(-10, 30)},
     .samples = 500,
     .exceptions = sign_after_rounding},
};

}  // namespace
}  // namespace vorn::test
