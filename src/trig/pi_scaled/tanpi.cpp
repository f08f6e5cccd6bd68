// tan(pi x). The period 1 is a power of two, so x loses nothing to the reduction; only the
// remainder r beside the nearest table point is multiplied by pi, as a pair.
//
// The first method has a polynomial in R = pi r about each point j/256 (j/128 for float). Near
// the pole the polynomial is that of cot(d - R) - 1/(d - R), with d the distance of the point from
// the pole, and the pole term 1/(d - R) is added as a reciprocal refined from a seed: the
// processor's estimate, or for the reproducible forms a division. The second method adds tan R to
// the tangent T of the nearest multiple of 1/16 (1/32 for float): (T + tan R) / (1 - T tan R),
// divided with corrections by fused steps.
//
// Integers give zeros and half-integers infinities, chosen rather than computed, and the first
// method chooses the ones a quarter from them too. It rounds in the caller's direction; the second
// rounds to nearest in every direction.
#include <vorn/trig.h>

#include "fp/flags.h"
#include "fp/select.h"
#include "trig/pi_scaled/pi_scaled.h"
#include "trig/pi_scaled/tanpi_tables.h"
#include "trig/radians/nodes.h"

namespace vorn::trig {
namespace {

enum class Seed : uint8_t { estimate, division };

// Format-dependent constants of the first method.
template <class T>
struct Tables;

template <>
struct Tables<double> {
  static constexpr int points = 256;
  // Bits cleared from the heads of r and of the distance, so that their products are exact.
  static constexpr int r_cleared = 26;
  static constexpr int bits_cleared = 27;
  static constexpr double pi_head = 0x1.921fb58p+1;
  static constexpr double pi_tail = -0x1.dde973dcb3b3ap-26;
  static constexpr double pi = 0x1.921fb54442d18p+1;
  static constexpr double reduction_limit = 128;  // above it, x is first reduced modulo 256
  static constexpr double shifter = 0x1.8p60;
  static constexpr double integer_limit = 0x1p59;
  static constexpr const auto& rows = pi256_tangent_rows;
};

template <>
struct Tables<float> {
  static constexpr int points = 128;
  static constexpr int r_cleared = 12;
  static constexpr int bits_cleared = 12;
  static constexpr float pi_head = 0x1.922p+1f;
  static constexpr float pi_tail = -0x1.2aeef4p-17f;
  static constexpr float pi = 0x1.921fb6p+1f;
  static constexpr float reduction_limit = 256;  // modulo 512
  static constexpr float shifter = 0x1.8p32f;
  static constexpr float integer_limit = 0x1p31f;
  static constexpr const auto& rows = pi128_tangent_rows;
};

template <class T, Seed seed>
VORN_INLINE T seed_of(T d_hi) {
  constexpr int cleared = Tables<T>::bits_cleared;
  if constexpr (seed == Seed::division)
    return fp::clear_low_bits<cleared>(T{1} / d_hi);
  else
    return fp::clear_low_bits<cleared>(
        static_cast<T>(fp::reciprocal_estimate(static_cast<float>(d_hi))));
}

// x less the nearest multiple of the period of the table, exactly: in [-1/2, 1/2] periods, or a
// little more in a directed rounding.
template <class T>
VORN_INLINE T within_period(T x) {
  using Table = Tables<T>;
  if (fp::magnitude_below<Table::reduction_limit>(x)) return x;
  if (!fp::magnitude_below<Table::integer_limit>(x)) return 0;
  return x - ((Table::shifter + x) - Table::shifter);  // exact from the reduction limit on
}

// At a multiple of 1/4, the value is chosen: 0, 1 or -1, which the sum would round away from, or an
// infinity. The arithmetic that this skips raises inexact, and at the pole invalid, as it
// multiplies a zero distance by an infinite seed; the reproducible forms reach that seed by a
// division by zero.
template <class T, Seed seed>
VORN_RARE T tanpi_at_quarter(T x, unsigned j, bool odd) {
  constexpr unsigned half = Tables<T>::points / 2;
  fp::raise_inexact<T>();
  if (j == 0) return fp::negate_if(fp::sign_bit(x) != odd, T{0});
  if (j != half) return j < half ? 1 : -1;
  fp::raise_invalid<T>();
  if constexpr (seed == Seed::division) fp::raise_divide_by_zero<T>();
  return fp::negate_if(odd, fp::infinity<T>);
}

template <class T, Seed seed>
VORN_INLINE T tanpi_by_table(T x) {
  using Table = Tables<T>;
  const T reduced = within_period(x);
  const auto [steps, step] = fp::round_to_nearest(reduced * Table::points);
  const T r = reduced - steps / Table::points;  // exact
  const auto j = static_cast<unsigned>(step) % Table::points;
  const bool odd = (static_cast<unsigned>(step) / Table::points) % 2 != 0;
  if (r == 0 && j % (Table::points / 4) == 0) [[unlikely]]
    return tanpi_at_quarter<T, seed>(x, j, odd);
  const auto& row = Table::rows[j];

  // R = pi r, as a head and a tail.
  const auto [r_hi, r_lo] = fp::split_by_clearing<Table::r_cleared>(r);
  const T mid = r_hi * Table::pi_tail + r_lo * Table::pi;
  const T big_r = r_hi * Table::pi_head + mid;
  const T big_r_lo = (r_hi * Table::pi_head - big_r) + mid;

  // The pole term, pole / (distance - R).
  const T d = row.distance - big_r;
  const auto [d_hi, d_rest] = fp::split_by_clearing<Table::bits_cleared>(d);
  const T d_lo = (((row.distance - d) - big_r) - big_r_lo) + (d_rest + row.distance_tail);
  const T y0 = seed_of<T, seed>(d_hi);
  const T e = 1 - d_hi * y0;  // exact
  const T y = (y0 + y0 * e) * (1 + e * e);
  const T u = d_lo * y;
  const T c = (((u * u) - (u - e)) * y) * row.pole;

  const auto [h, h_error] = fp::fast_two_sum(row.constant, row.slope * big_r);  // exact product
  const auto [s, s_error] = fp::fast_two_sum(y0 * row.pole, h);
  const T low =
      row.constant_tail + ((row.slope + row.slope_rest) * big_r_lo + ((h_error + c) + s_error));
  const T r2 = big_r * big_r;
  T p;
  if constexpr (std::same_as<T, double>)
    p = ((row.slope_rest + row.c[0] * big_r) + r2 * (row.c[1] + row.c[2] * big_r)) +
        (r2 * r2) * ((row.c[3] + row.c[4] * big_r) + row.c[5] * r2);
  else
    p = (row.slope_rest + row.c[0] * big_r) + r2 * (row.c[1] + row.c[2] * big_r);
  return s + (big_r * p + low);
}

// Below it, tan(pi x) rounds as pi x does, and the seventh (fifth) power of pi x might underflow.
template <class T>
inline constexpr T tiny_limit = std::same_as<T, double> ? 0x1p-140 : 0x1p-33f;

template <class T>
VORN_RARE T tanpi_rare(T x) {
  if (!fp::is_finite(x)) return fp::is_nan(x) ? x + x : report(Error::tanpi_domain, x * 0, x);
  if constexpr (std::same_as<T, double>)
    return tiny_pi_times(x);
  else
    return static_cast<float>(x * pi_hi);  // the double product is exact to 2^-53
}

template <Seed seed>
VORN_INLINE double tanpi_first(double x) {
  if (!fp::magnitude_in<tiny_limit<double>, fp::infinity<double>>(x)) [[unlikely]]
    return tanpi_rare(x);
  return tanpi_by_table<double, seed>(x);
}

template <Seed seed>
VORN_INLINE float tanpif_first(float x) {
  if (!fp::magnitude_in<tiny_limit<float>, fp::infinity<float>>(x)) [[unlikely]]
    return tanpi_rare(x);
  return tanpi_by_table<float, seed>(x);
}

// The second method ------------------------------------------------------------------------------

// tan R = R + R^3 p(R^2), for |R| <= pi/32.
constexpr double tangent_fit[] = {0x1.55555555555dcp-2, 0x1.11111110b0802p-3, 0x1.ba1ba489d25cap-5,
                                  0x1.664ab664efba9p-6, 0x1.25cccc7c9fa5dp-7};

// For a finite x, rounding to nearest.
VORN_INLINE double tanpi_by_sum(double x) {
  constexpr double pi_tail = 0x1.1a62633145c07p-53;
  double a = fp::abs(x);
  if (!fp::magnitude_below<0x1p46>(x)) a = a < 0x1p59 ? a - ((0x1.8p60 + a) - 0x1.8p60) : 0;
  const auto [steps, step] = fp::round_to_nearest(a * 16);
  const double r = a - steps / 16;
  const auto& [t_hi, t_lo] = pi16_tangents[static_cast<unsigned>(step) % 32];

  const double big_r = r * pi_hi;
  const double z = big_r * big_r;
  const double p = fp::horner<MulAdd::fused>(z, tangent_fit);
  const double rho = fp::fma(r, pi_tail, fp::fma(r, pi_hi, -big_r));
  const double m = -fp::fma(p * big_r, z, rho);
  const double tau = big_r - m;  // tan R
  const double tau_e = (big_r - tau) - m;

  // (T + tau) / (1 - T tau), with 1 - T tau = d - e.
  const double n = tau + t_hi;
  const double n_lo = ((tau - (n - t_hi)) + t_lo) + tau_e;
  const double d = fp::fma(-t_hi, tau, 1.0);
  const double e = fp::fma(t_lo, tau, fp::fma(t_hi, tau_e, fp::fma(t_hi, tau, d - 1)));
  const double q0 = 1 / d;
  const double q1 = fp::fma(q0, fp::fma(-q0, d, 1.0), q0);
  const double q = fp::fma(q1, fp::fma(q1, e, fp::fma(-q1, d, 1.0)), q1);
  const double y = q * n;
  const double g = (fp::fma(-e, y, fp::fma(d, y, -n)))-n_lo;
  double value = fp::fma(-q, g, y);
  // At the multiples of 1/2, the table's zero, or its largest number made infinite.
  if ((step & 7) == 0 && big_r == 0) value = t_hi * (1 + 0x1p-52);
  return fp::negate_if(fp::sign_bit(x), value);
}

// tan R = R + R^3 (c1 + c2 R^2), for |R| <= pi/64.
VORN_INLINE float tanpif_by_sum(float x) {
  constexpr float pi = 0x1.921fb6p+1f;
  constexpr float pi_tail = -0x1.777a5cp-24f;
  constexpr float c1 = 0x1.55554cp-2f;
  constexpr float c2 = 0x1.11711p-3f;
  float a = fp::abs(x);
  if (!fp::magnitude_below<0x1p16f>(x)) a = a < 0x1p31f ? a - ((0x1.8p32f + a) - 0x1.8p32f) : 0;
  const auto [steps, step] = fp::round_to_nearest(a * 32);
  const float r = a - steps / 32;
  const auto& [t_hi, t_lo] = pi32_tangents[static_cast<unsigned>(step) % 64];

  const float big_r = r * pi;
  const float z = big_r * big_r;
  const float p = fp::fma(c2, z, c1);
  const float rho = fp::fma(r, pi_tail, fp::fma(r, pi, -big_r));
  const float m = -fp::fma(p * big_r, z, rho);
  const float tau = big_r - m;
  const float tau_e = (big_r - tau) - m;

  const float n = tau + t_hi;
  const float n_lo = ((tau - (n - t_hi)) + t_lo) + tau_e;
  const float product = t_hi * tau;
  const float d = 1 - product;
  float e = fp::fma(t_hi, tau_e, ((d - 1) + product) - fp::fma(-t_hi, tau, product));
  e = fp::fma(t_lo, tau, e);
  const float q0 = fp::reciprocal_estimate(d);
  const float q = fp::fma(q0, fp::fma(q0, e, fp::fma(-q0, d, 1.0f)), q0);
  const float y = q * n;
  const float g = (fp::fma(-e, y, fp::fma(d, y, -n)))-n_lo;
  float value = fp::fma(-q, g, y);
  if ((step & 15) == 0 && big_r == 0) value = t_hi * (1 + 0x1p-23f);
  return fp::negate_if(fp::sign_bit(x), value);
}

}  // namespace

VORN_EXPORT double __libm_tanpi_ex(double x) { return tanpi_first<Seed::estimate>(x); }
VORN_EXPORT double __bwr_tanpi(double x) { return tanpi_first<Seed::division>(x); }
VORN_EXPORT VORN_AVX double __libm_tanpi_l9(double x) {
  if (!fp::magnitude_in<tiny_limit<double>, fp::infinity<double>>(x)) [[unlikely]]
    return tanpi_rare(x);
  return fp::in_nearest<tanpi_by_sum>(x);
}

VORN_EXPORT float __libm_tanpif_ex(float x) { return tanpif_first<Seed::estimate>(x); }
VORN_EXPORT float __bwr_tanpif(float x) { return tanpif_first<Seed::division>(x); }
VORN_EXPORT VORN_AVX float __libm_tanpif_l9(float x) {
  if (!fp::magnitude_in<tiny_limit<float>, fp::infinity<float>>(x)) [[unlikely]]
    return tanpi_rare(x);
  return fp::in_nearest<tanpif_by_sum>(x);
}

}  // namespace vorn::trig
