// The long double arcsine and arccosine in degrees, in the caller's rounding direction.
//
// Up to 0.6, asind a is an odd polynomial in a. Beyond, acosd a = sqrt(w) * P(w) with w = 1 - a. In
// both, the first two coefficients are pairs of doubles. Their heads meet factors cut to 11 bits,
// so those products are exact.
#include <vorn/invtrig.h>

#include "fp/x87.h"
#include "invtrig/asin/common.h"

namespace vorn::invtrig::asin {
namespace {

using Pair = fp::Pair<long double>;
using fp::x87::Wide;

constexpr float near_one_above = 0x1.34p-1f;

// The coefficients of a and a^3, of a^5 to a^23, and of a^25 to a^41.
constexpr fp::Pair<double> c1 = {0x1.ca5dc1a63c1f7p5, 0x1.70c2c3484c2e2p-48};
constexpr fp::Pair<double> c3 = {0x1.3193d66ed2bfap3, 0x1.e34a3c7e4f387p-51};
constexpr Wide middle_fit[] = {0x1.13050dca2413497p2L,   0x1.47678a522a77816ap1L,
                               0x1.bda24361ebf65a0ap0L,  0x1.482607aabd21fb68p0L,
                               0x1.fd0d0fed0913a308p-1L, 0x1.99a9d5922c7ba66cp-1L,
                               0x1.52e6bd040f0cba38p-1L, 0x1.1e0c8a75a9302b6cp-1L,
                               0x1.f272bbbd1b525c3ap-2L, 0x1.7d8c764fe77f8ebep-2L};
constexpr Wide upper_fit[] = {
    0x1.4bb5d34f14f88e6ap-1L, -0x1.f62d1f105260c8c8p-1L, 0x1.46a4f0353bff552cp2L,
    -0x1.ac6206b457d19fecp3L, 0x1.db442adfffbf7a78p4L,   -0x1.751f0f6f93b055dap5L,
    0x1.a29adbc8458412cap5L,  -0x1.233ead8d733c95bcp5L,  0x1.97281779948fd53p3L};

// The coefficients of P: those of 1 and w, and of w^2 to w^15.
constexpr fp::Pair<double> p0 = {0x1.441d26d59dfcfp6, 0x1.29738279f1908p-48};
constexpr fp::Pair<double> p1 = {0x1.b026de7227fbfp2, 0x1.fb3f9286430adp-55};
constexpr Wide near_one_fit[] = {
    0x1.84efc8338a62543ap0L,    0x1.cf0512e806cfa172p-2L,  0x1.3b1c578863365c9p-3L,
    0x1.d01277ae07d7e892p-5L,   0x1.67f40ea9bed50acp-6L,   0x1.21ad7f60ab841ecap-7L,
    0x1.df36680b4206e4dcp-9L,   0x1.955e9ca3b44438e2p-10L, 0x1.5890931dc0c8eacp-11L,
    0x1.4643162198f4ad3cp-12L,  0x1.42562056ab91b9e6p-14L, 0x1.20e84c5ba6eff82ap-13L,
    -0x1.dd880c0ebe54a6c2p-15L, 0x1.d5055ff479b33146p-15L};

// hi has at most 11 bits.
VORN_INLINE Pair split_short(long double v) { return fp::split_by_multiple<53>(v); }

// large + small, with a short head.
VORN_INLINE Pair short_sum(long double large, long double small) {
  const auto [total, error] = fp::fast_two_sum(large, small);
  const auto [hi, lo] = split_short(total);
  return {hi, lo + error};
}

// v^2, with a short head.
VORN_INLINE Pair short_square(long double v) {
  const auto [v_hi, v_lo] = fp::split<33>(v);
  const auto [hi, lo] = split_short(v_hi * v_hi);
  return {hi, (v_hi * v_lo + v_lo * v) + lo};
}

// The terms from a^5 on, divided by a^3, from z = a^2.
VORN_INLINE long double higher_terms(long double z) {
  const long double z2 = z * z;
  const long double z4 = z2 * z2;
  const long double upper_odd = fp::horner_strided<1, 2>(z2, upper_fit) * z2;
  const long double upper_even = fp::horner_strided<0, 2>(z2, upper_fit) * z2;
  const long double upper = (upper_odd * z + upper_even) * (z4 * z4 * z);
  return z * fp::horner_strided<0, 2>(z2, middle_fit) +
         (upper + z2 * fp::horner_strided<1, 2>(z2, middle_fit));
}

// asind a, for 2^-128 <= a <= near_one_above.
VORN_INLINE Pair asind_by_polynomial(long double a) {
  const long double z = a * a;
  const long double cube = a * z;
  const long double terms = cube * higher_terms(z);

  const auto [z_hi, z_lo] = short_square(a);
  const auto [a_hi, a_lo] = split_short(a);
  const auto [cube_hi, cut] = split_short(a_hi * z_hi);
  const long double cube_lo = (z_hi * a_lo + z_lo * a) + cut;

  const long double tail = ((a * c1.lo + c3.lo * cube) + cube_lo * c3.hi) + a_lo * c1.hi;
  const auto [leading, leading_error] = fp::fast_two_sum(a_hi * c1.hi, cube_hi * c3.hi);
  const auto [head, error] = fp::fast_two_sum(leading, terms);
  return {head, (tail + leading_error) + error};
}

// 1/sqrt(w), by Newton's step u + u * (1 - w u^2)/2 in double length.
VORN_INLINE Pair reciprocal_root(long double w) {
  const long double u = 1 / fp::sqrt(w);
  const auto [square_hi, square_lo] = short_square(u);
  const auto [w_hi, w_lo] = split_short(w);
  const Pair product = fp::fast_two_sum(w_hi * square_hi, square_hi * w_lo + square_lo * w);
  const auto [deficit, deficit_error] = fp::fast_two_difference(1.0L, product.hi);
  const Pair half_deficit = {deficit * 0.5f, (deficit_error - product.lo) * 0.5f};
  const auto [u_hi, u_lo] = split_short(u);
  const Pair step =
      fp::fast_two_sum(u_hi * half_deficit.hi, half_deficit.hi * u_lo + half_deficit.lo * u);
  const auto [hi, error] = fp::fast_two_sum(u, step.hi);
  return {hi, error + step.lo};
}

// sqrt(w), with a short head.
VORN_INLINE Pair short_root(long double w) {
  const Pair reciprocal = reciprocal_root(w);
  const auto [w_hi, w_lo] = fp::split<33>(w);
  const auto [hi, lo] = fp::split<33>(reciprocal.hi);
  return short_sum(w_hi * hi, w_lo * hi + (lo + reciprocal.lo) * w);
}

// The parts of an arccosine, which its two users add up in different orders.
struct Arccosine {
  Pair leading;  // the exact products
  Pair middle;
  long double last;  // the products with the tails of p0 and p1
};

// acosd a, for near_one_above < a < 1.
VORN_INLINE Arccosine acosd_near_one(long double a) {
  const long double w = 1 - a;
  const Pair root = short_root(w);
  const auto [w_hi, w_lo] = split_short(w);
  const Pair cube = short_sum(w_hi * root.hi, w * root.lo + w_lo * root.hi);

  const long double w2 = w * w;
  const long double even = fp::horner_strided<0, 2>(w2, near_one_fit) * w2;
  const long double odd = fp::horner_strided<1, 2>(w2, near_one_fit) * w2;
  const Pair terms = fp::fast_two_sum((root.hi + root.lo) * (even + odd * w), cube.lo * p1.hi);
  const Pair middle = fp::fast_two_sum(root.lo * p0.hi, terms.hi);
  return {fp::fast_two_sum(root.hi * p0.hi, cube.hi * p1.hi),
          {middle.hi, middle.lo + terms.lo},
          ((p1.lo * cube.lo + p0.lo * root.lo) + p1.lo * cube.hi) + p0.lo * root.hi};
}

// x * 180/pi for |x| < 2^-64. It is formed 2^256 times too large, where no part of it underflows,
// and with its sign, so that the one rounding is on the side of it.
VORN_RARE long double asindl_linear(long double x) {
  if (fp::is_zero(x)) return x;
  const long double scaled = x * 0x1p256;
  const auto [hi, lo] = split_short(scaled);
  return unscaled<256, long double>(fp::fast_two_sum(hi * c1.hi, c1.lo * scaled + lo * c1.hi));
}

// |x| >= 1, or a NaN. The stored leading bit is disregarded.
VORN_RARE long double from_one(long double x, Error error, float at_one, float at_minus_one) {
  if (fp::fraction(x) != 0 || fp::is_invalid_operand(x)) return outside_domain(error, x);
  if (fp::exponent(x) != 0) return domain_error(error, x);
  return fp::sign_bit(x) ? at_minus_one : at_one;
}

}  // namespace

VORN_EXPORT long double asindl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(asindl, x);
  if (fp::magnitude_below<0x1p-64L>(x)) return asindl_linear(x);
  if (!fp::magnitude_below<1.0L>(x)) return from_one(x, Error::asind_domain, 90, -90);
  if (magnitude_is<0.5L>(x)) return 60 * x;

  const long double a = fp::abs(x);
  if (a <= near_one_above) {
    const auto [hi, lo] = asind_by_polynomial(a);
    return (lo + hi) * sign_of(x);
  }
  const auto [leading, middle, last] = acosd_near_one(a);
  const auto [complement, error] = fp::fast_two_difference(90.0L, leading.hi);
  const long double head = -(middle.hi - complement);
  const long double tail = ((error - leading.lo) - middle.lo) - last;
  return ((((complement - head) - middle.hi) + tail) + head) * sign_of(x);
}

VORN_EXPORT long double acosdl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(acosdl, x);
  if (fp::magnitude_below<0x1p-128L>(x)) return 90 - x;
  if (!fp::magnitude_below<1.0L>(x)) return from_one(x, Error::acosd_domain, 0, 180);
  if (magnitude_is<0.5L>(x)) return 90 - 60 * x;

  const long double a = fp::abs(x);
  if (a <= near_one_above) {
    const auto [hi, lo] = asind_by_polynomial(a);
    const auto [head, error] = fp::fast_two_difference(90.0L, hi * sign_of(x));
    return head + (error - lo * sign_of(x));
  }
  const auto [leading, middle, last] = acosd_near_one(a);
  const auto [angle, error] = fp::fast_two_sum(leading.hi, middle.hi);
  const long double tail = error + ((middle.lo + leading.lo) + last);
  if (!fp::sign_bit(x)) return angle + tail;
  const auto [supplement, supplement_error] = fp::fast_two_difference(180.0L, angle);
  return supplement + (supplement_error - tail);
}

}  // namespace vorn::invtrig::asin
