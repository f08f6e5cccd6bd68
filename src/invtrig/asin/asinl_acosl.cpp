// The long double arcsine and arccosine, in the caller's rounding direction.
//
// asin u = u + u * (z/6 + 3z^2/40 + ...) with z = u^2 <= 1/4; the half-angle identity covers larger
// arguments. The head of u has 12 bits and those of the first coefficients 11, so the leading
// products are exact and the polynomial's errors stay far below the last place.
#include <vorn/invtrig.h>

#include "fp/x87.h"
#include "invtrig/asin/common.h"

namespace vorn::invtrig::asin {
namespace {

using Pair = fp::Pair<long double>;
using fp::x87::Wide;

// The heads have 31 bits.
constexpr double right_angle_hi = 0x1.921fb544p0;
constexpr Wide right_angle_lo = 0x1.0b4611a62633145cp-34L;
constexpr double half_turn_hi = 2 * right_angle_hi;
constexpr Wide half_turn_lo = 2 * 0x1.0b4611a62633145cp-34L;

// The heads of 1/6 and 3/40.
constexpr float c3_hi = 0x1.554p-3f;
constexpr float c5_hi = 0x1.334p-4f;

// The coefficients of z, z^2, ... for |u| < 1/4, less c3_hi.
constexpr Wide below_quarter[] = {
    0x1.555555555555548ap-15L, 0x1.3333333333333388p-4L, 0x1.6db6db6db6da8984p-5L,
    0x1.f1c71c71c85d731ap-6L,  0x1.6e8ba2e8336ed38cp-6L, 0x1.1c4ec510a47b36cap-6L,
    0x1.c9998c7a30b76bdp-7L,   0x1.7a8925f992cd42ccp-7L, 0x1.3fbb56b43dabade4p-7L,
    0x1.14ea16be9bdf52f6p-7L,  0x1.bab457d7cf22fe78p-8L, 0x1.32214da78943851p-7L};

// The same for |u| <= 1/2, less c3_hi and c5_hi.
constexpr Wide below_half[] = {
    0x1.5555555555554d86p-15L, -0x1.99999999996021bap-17L, 0x1.6db6db6db6d8ccbcp-5L,
    0x1.f1c71c71c9251a44p-6L,  0x1.6e8ba2e83f62a8bp-6L,    0x1.1c4ec4ff863c182ap-6L,
    0x1.c9999562bed8a7f6p-7L,  0x1.7a87dd814261ac58p-7L,   0x1.3fd9364a0ba25006p-7L,
    0x1.1329f09967af91d2p-7L,  0x1.db34c89732edd7e4p-8L,   0x1.c1975e4f1fc30b56p-8L,
    0x1.db409a12cbd665aap-9L,  0x1.b36fb1274490aea2p-7L,   -0x1.2b87299636fc74c8p-6L,
    0x1.95ae7c45e051e23ep-5L,  -0x1.b4c5f776b4586894p-5L,  0x1.4e135756b82a88b6p-5L};

// The three parts of an arcsine, from the largest down. The first two are exact.
struct Arcsine {
  long double linear;
  long double cubic;
  long double rest;
};

// The series for |u| < 1/4 and for |u| <= 1/2. The choice is made before any x87 code runs: a
// branch in the midst of it has the stack shuffled and its values stored and loaded again.
enum class Series { to_quarter, to_half };

// asin u, where u is head + tail rounded.
template <Series series>
VORN_INLINE Arcsine arcsine_in_parts(long double u, long double head, long double tail) {
  const long double z_hi = head * head;
  const long double z_lo = head * tail + tail * u;
  const long double z = z_hi + z_lo;
  const long double z2_hi = z_hi * z_hi;
  const long double z2_lo = z_hi * z_lo + z * z_lo;
  const long double z2 = z2_lo + z2_hi;

  // asin(u)/u - 1
  Pair excess;
  if constexpr (series == Series::to_quarter) {
    excess = {z_hi * c3_hi, in_two_chains_times_z(z, z2, below_quarter) + z_lo * c3_hi};
  } else {
    // Formed before the polynomial, so that the parts of z and z^2 need not wait through it in
    // memory: the x87 has eight registers.
    const auto [hi, lo] = fp::split_by_multiple<52>(z2_hi * c5_hi + z_hi * c3_hi);
    const long double quartic_lo = fp::x87::settled(z2_lo * c5_hi);
    const long double quadratic_lo = fp::x87::settled(z_lo * c3_hi);
    const long double terms =
        (in_two_chains_times_z(z, z2, below_half) + quartic_lo) + quadratic_lo;
    excess = {hi, terms + lo};
  }
  return {head, excess.hi * head, (tail * excess.hi + excess.lo * u) + tail};
}

// 2^-7 <= |x| < 1/2
template <Series series>
VORN_INLINE Pair asin_below_half_by(const long double& x) {
  const auto [head, tail] = fp::split_by_multiple<52>(x);
  const auto [linear, cubic, rest] = arcsine_in_parts<series>(x, head, tail);
  return {linear + cubic, rest};
}

VORN_INLINE Pair asin_below_half(const long double& x) {
  if (fp::magnitude_below<0.25L>(x)) return asin_below_half_by<Series::to_quarter>(x);
  return asin_below_half_by<Series::to_half>(x);
}

// u = sqrt((1 - |x|) / 2) rounded, and its head and tail, for 1/2 <= |x| < 1.
struct Root {
  long double u;
  long double head;
  long double tail;
};

VORN_INLINE Root root_in_parts(const long double& x) {
  const long double z = haversine(x);
  const long double root = fp::sqrt(z);
  const auto [z_hi, z_lo] = fp::split_by_multiple<32>(z);
  const auto [head, cut] = fp::split_by_multiple<52>(root);
  const long double tail = (cut + (z_lo + ((z_hi - head * head) - head * cut)) / root) * 0.5f;
  return {head + tail, head, tail};
}

template <Series series>
VORN_INLINE Arcsine half_angle_by(const long double& x) {
  const auto [u, head, tail] = root_in_parts(x);
  return arcsine_in_parts<series>(u, head, tail);
}

// Where u may round to either side of 1/4.
[[gnu::noinline]] Arcsine half_angle_near_seven_eighths(const long double& x) {
  const auto [u, head, tail] = root_in_parts(x);
  if (u < 0.25f) return arcsine_in_parts<Series::to_quarter>(u, head, tail);
  return arcsine_in_parts<Series::to_half>(u, head, tail);
}

// acos|x| / 2, for 1/2 <= |x| < 1. u < 1/4 is |x| > 7/8; outside a narrow band around 7/8 the
// leading bits of x tell it.
VORN_INLINE Arcsine half_angle(const long double& x) {
  const uint64_t leading = fp::fields(x).significand >> 52;  // |x| * 2^12, rounded down
  if (leading - 0xdff < 2) [[unlikely]]
    return half_angle_near_seven_eighths(x);
  if (leading > 0xe00) return half_angle_by<Series::to_quarter>(x);
  return half_angle_by<Series::to_half>(x);
}

// base_hi + base_lo - 2 * angle
VORN_INLINE long double subtract_twice(double base_hi, long double base_lo, const Arcsine& angle) {
  const auto [head, error] =
      fp::fast_two_sum<long double>(base_hi, (angle.linear + angle.cubic) * -2);
  return ((angle.rest * -2 + base_lo) + error) + head;
}

// asin x - x, for 2^-12 <= |x| < 2^-7.
VORN_INLINE long double terms_to_degree_9(long double x) {
  static constexpr long double c[] = {0x1.555555555555555p-3L, 0x1.333333333346a246p-4L,
                                      0x1.6db6db53a44cb9fep-5L, 0x1.f1d5a7783ab912fcp-6L};
  const long double z = x * x;
  return in_two_chains_times_z(z, z * z, c) * x;
}

// asin x, for 2^-75 <= |x| < 2^-12.
VORN_INLINE long double asin_of_small(const long double& x) {
  if (fp::magnitude_below<0x1p-18L>(x)) return x + 0x1.555555555f155556p-3L * x * x * x;
  const long double z = x * x;
  return x + z * fp::horner(z, 0x1.5555555555551f36p-3L, 0x1.33333449c57d3ep-4L) * x;
}

// Too small to matter but for the flag and a directed rounding.
constexpr long double nudge = 0x1p-10000L;

// |x| < 2^-7, |x| >= 1, or a NaN.
[[gnu::noinline]] long double asinl_rare(long double x) {
  if (fp::magnitude_in<0x1p-12L, 1.0L>(x)) return x + terms_to_degree_9(x);
  if (fp::magnitude_in<0x1p-75L, 1.0L>(x)) return asin_of_small(x);
  if (fp::is_zero(x)) return x;
  if (fp::is_subnormal(x)) return x + fp::underflow<long double>(fp::sign_bit(x));
  if (fp::magnitude_below<1.0L>(x)) return (x + 0x1p75f * x) * 0x1p-75f;
  // +-pi/2 rounded in the caller's direction: the tail has the sign that tells its side.
  if (magnitude_is<1.0L>(x)) return half_pi<long double>.hi * x + half_pi<long double>.lo * x;
  return outside_domain(Error::asin_domain, x);
}

[[gnu::noinline]] long double acosl_rare(long double x) {
  if (fp::magnitude_in<0x1p-12L, 1.0L>(x)) {
    const auto [hi, lo] = fp::split_by_multiple<32>(x);
    return (right_angle_hi - hi) + (right_angle_lo - (terms_to_degree_9(x) + lo));
  }
  if (fp::magnitude_below<1.0L>(x)) {
    const long double arcsine = fp::magnitude_below<0x1p-75L>(x) ? x : asin_of_small(x);
    return (right_angle_lo - arcsine) + right_angle_hi;
  }
  if (!magnitude_is<1.0L>(x)) return outside_domain(Error::acos_domain, x);
  return fp::sign_bit(x) ? fp::opaque(pi<long double>.hi) - nudge : 0;
}

}  // namespace

VORN_EXPORT long double __libm_asinl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_asinl_ex, x);
  if (!fp::magnitude_in<0x1p-7L, 1.0L>(x)) [[unlikely]]
    return asinl_rare(x);

  if (fp::magnitude_below<0.5L>(x)) {
    const auto [hi, lo] = asin_below_half(x);
    return lo + hi;
  }
  return subtract_twice(right_angle_hi, right_angle_lo, half_angle(x)) * sign_of(x);
}

VORN_EXPORT long double __libm_acosl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_acosl_ex, x);
  if (!fp::magnitude_in<0x1p-7L, 1.0L>(x)) [[unlikely]]
    return acosl_rare(x);

  if (fp::magnitude_below<0.5L>(x)) {
    const auto [hi, lo] = asin_below_half(x);
    const long double head = -(hi - right_angle_hi);
    const long double excess = hi + (head - right_angle_hi);
    return ((right_angle_lo - lo) - excess) + head;
  }
  const Arcsine angle = half_angle(x);
  if (fp::sign_bit(x)) return subtract_twice(half_turn_hi, half_turn_lo, angle);
  const auto [head, error] = fp::fast_two_sum(angle.linear, angle.cubic);
  return ((angle.rest + error) + head) * 2;
}

}  // namespace vorn::invtrig::asin
