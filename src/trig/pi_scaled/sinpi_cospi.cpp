// sin(pi x) and cos(pi x). The period 2 is a power of two, so x is reduced without error: with k
// the multiple of 1/256 nearest to |x| and r = |x| - k, exact and |r| <= 1/512,
//
//   sin(pi |x|) = sin(pi k) cos t + cos(pi k) sin t,   t = pi r,
//
// from a table over a whole turn. The cosine reads the node a quarter turn on. The float forms
// round |x| to an integer, and evaluate one odd polynomial in double, for |r| <= 1/2.
//
// The node is chosen to nearest in every direction; the rest rounds in the caller's direction.
#include <vorn/trig.h>

#include "fp/select.h"
#include "trig/pi_scaled/pi_scaled.h"
#include "trig/pi_scaled/pi_scaled_tables.h"
#include "trig/radians/nodes.h"

namespace vorn::trig {
namespace {

// Beyond it, x is reduced by a multiple of 256 first.
constexpr double direct_limit = 0x1p43;

template <MulAdd mode>
VORN_INLINE fp::Pair<double> pi_times(double r) {
  if constexpr (mode == MulAdd::fused) {
    constexpr double pi_lo = 0x1.1a62633145c07p-53;
    const double t = r * pi_hi;
    return {t, fp::fma(r, pi_lo, fp::fma(r, pi_hi, -t))};
  } else {
    // r has at most 27 bits in its head, and the head of pi 25: their product is exact.
    constexpr double pi_head = 0x1.921fb58p+1;
    constexpr double pi_rest = -0x1.dde973dcb3b3ap-26;
    const auto [r_hi, r_lo] = fp::split_by_clearing<26>(r);
    return fp::fast_two_sum(r_hi * pi_head, r_hi * pi_rest + r_lo * pi_hi);
  }
}

// sin or cos of pi a, for 0 <= a <= 2^43, negated for a `negative` sine. The last sum is the one
// rounding that matters: the terms that it adds are below 2^-7 of the result, and carry the
// rounding errors of its head. A negative sine is the sine of -a, from the node's negated sine and
// -r, so that every step rounds in the caller's direction as the result does; negating a sine
// made for a would turn those roundings about, up to two units off in a directed mode.
template <Wave wave, MulAdd mode>
VORN_INLINE double wave_of(double a, bool negative = false) {
  const auto [steps, step] = fp::round_to_nearest(a * 0x1p8);
  const double r = fp::negate_if(negative, a - steps * 0x1p-8);
  const auto [t, t_lo] = pi_times<mode>(r);
  const SineNode& at = pi256_nodes[row_of<wave, 512>(static_cast<unsigned>(step))];
  // The zeros of sin(pi |x|) and cos(pi x) are +0, and the sums below would give -0 downward; a
  // negative sine's is -0.
  if (r == 0 && at.sin_head == 0) [[unlikely]]
    return fp::negate_if(negative, 0.0);
  const double sin_head = fp::negate_if(negative, at.sin_head);
  const double sin_tail = fp::negate_if(negative, at.sin_tail);

  // (sin t - t) / t^3 and (cos t - 1) / t^2, in t^2, for |t| <= pi/512.
  constexpr double s3 = -0x1.5555555554448p-3;
  constexpr double s5 = 0x1.1110fabb3551cp-7;
  constexpr double c2 = -0.5;
  constexpr double c4 = 0x1.5555555554ccfp-5;
  constexpr double c6 = -0x1.6c16ab163b2d7p-10;

  const double cosine = at.cos_tail + at.cos_head;
  const double z = t * t;
  const auto [partial, partial_error] =
      fp::fast_two_sum(sin_head, t * at.cos_head);  // exact product
  const auto [head, head_error] = fp::fast_two_sum(partial, at.cos_tail * t);
  const double odd = ((mul_add<mode>(s5, z, s3) * z) * t) * cosine;
  const double even = (mul_add<mode>(mul_add<mode>(c6, z, c4), z, c2) * z) * sin_head;
  const double tails = mul_add<mode>(t_lo, mul_add<mode>(-t, sin_head, cosine), sin_tail);
  return head + ((((head_error + partial_error) + odd) + even) + tails);
}

// Below it, the sine is pi x, and the cube of pi x might underflow.
constexpr double tiny_limit = 0x1p-300;

template <MulAdd mode>
VORN_INLINE double sinpi_of(double x) {
  if (!fp::magnitude_in<tiny_limit, direct_limit>(x)) [[unlikely]] {
    if (fp::magnitude_below<tiny_limit>(x)) return tiny_pi_times(x);
    if (!fp::is_finite(x)) return turn_rare(Error::sinpi_domain, x);
    return wave_of<Wave::sine, mode>(reduced_by_256(fp::abs(x)), fp::sign_bit(x));
  }
  return wave_of<Wave::sine, mode>(fp::abs(x), fp::sign_bit(x));
}

template <MulAdd mode>
VORN_INLINE double cospi_of(double x) {
  if (!fp::magnitude_in<0x1p-54, direct_limit>(x)) [[unlikely]] {
    // Below 2^-54 the cosine lies between 1 - |x| and 1, in every direction.
    if (fp::magnitude_below<0x1p-54>(x)) return 1 - fp::abs(x);
    if (!fp::is_finite(x)) return turn_rare(Error::cospi_domain, x);
    return wave_of<Wave::cosine, mode>(reduced_by_256(fp::abs(x)));
  }
  return wave_of<Wave::cosine, mode>(fp::abs(x));
}

// The float forms: x = n + r with an integer n and |r| <= 1/2, and sin(pi x) = (-1)^n sin(pi r).

// sin(pi r), for |r| <= 1/2. The ends and the middle are exact in every direction, and the zero is
// +0.
template <MulAdd mode>
VORN_INLINE double float_sine(double r) {
  // (sin t - t) / t^3, in t^2
  constexpr double c[] = {-0x1.555555476967cp-3, 0x1.11110c4a013b4p-7, -0x1.a017d9a0553b1p-13,
                          0x1.717080264d47cp-19, -0x1.9a6887e356df0p-26};
  if (r == 0) [[unlikely]]
    return 0;
  const double t = r * pi_hi;
  const double z = t * t;
  const double sine = mul_add<mode>(fp::horner<mode>(z, c) * z, t, t);
  return fp::select(fp::abs(r) == 0.5, fp::copy_sign(1.0, r), sine);
}

constexpr float float_direct_limit = 0x1p22f;

template <MulAdd mode>
VORN_INLINE float sinpif_of(float x) {
  float a = fp::abs(x);
  if (!fp::magnitude_in<fp::min_normal<float>, float_direct_limit>(x)) [[unlikely]] {
    if (!fp::is_finite(x)) return turn_rare(Error::sinpi_domain, x);
    if (fp::magnitude_below<fp::min_normal<float>>(x))
      return fp::is_zero(x) ? x : static_cast<float>(x * pi_hi);
    a = reduced_by_512(a);
  }
  const auto [n, integer] = fp::round_to_nearest(a);
  const double r = fp::negate_if(integer & 1, a - n);  // exact
  // Negated before the rounding to float, which then goes the caller's way.
  return static_cast<float>(fp::negate_if(fp::sign_bit(x), float_sine<mode>(r)));
}

// x = n - 1/2 + r, and cos(pi x) = (-1)^n sin(pi r). A zero result is +0.
template <MulAdd mode>
VORN_INLINE float cospif_of(float x) {
  float a = fp::abs(x);
  if (!fp::magnitude_below<float_direct_limit / 2>(x)) [[unlikely]] {
    if (!fp::is_finite(x)) return turn_rare(Error::cospi_domain, x);
    a = reduced_by_512(a);
  }
  const auto [n, integer] = fp::round_to_nearest(a + 0.5f);  // exact, and below 2^22
  const double r = static_cast<double>(a) - (static_cast<double>(n) - 0.5);
  return static_cast<float>(float_sine<mode>(fp::negate_if((integer & 1) != 0, r)));
}

}  // namespace

VORN_EXPORT double __libm_sinpi_ex(double x) { return sinpi_of<MulAdd::separate>(x); }
VORN_EXPORT VORN_AVX double __libm_sinpi_l9(double x) { return sinpi_of<MulAdd::fused>(x); }
VORN_ALIAS(__bwr_sinpi, __libm_sinpi_ex);

VORN_EXPORT double __libm_cospi_ex(double x) { return cospi_of<MulAdd::separate>(x); }
VORN_EXPORT VORN_AVX double __libm_cospi_l9(double x) { return cospi_of<MulAdd::fused>(x); }
VORN_ALIAS(__bwr_cospi, __libm_cospi_ex);

VORN_EXPORT float __libm_sinpif_ex(float x) { return sinpif_of<MulAdd::separate>(x); }
VORN_EXPORT VORN_AVX float __libm_sinpif_l9(float x) { return sinpif_of<MulAdd::fused>(x); }
VORN_ALIAS(__bwr_sinpif, __libm_sinpif_ex);

VORN_EXPORT float __libm_cospif_ex(float x) { return cospif_of<MulAdd::separate>(x); }
VORN_EXPORT VORN_AVX float __libm_cospif_l9(float x) { return cospif_of<MulAdd::fused>(x); }
VORN_ALIAS(__bwr_cospif, __libm_cospif_ex);

}  // namespace vorn::trig
