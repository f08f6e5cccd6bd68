// Gamma(x) as a pair of 80-bit values, which is rounded once.
//
// Polynomials serve from 1 to 2 and from each even integer to the next integer, up to 13;
// Gamma(x + 1) = x * Gamma(x) leads to the rest of that range. From 13 on it is the exponential of
// Stirling's series. For a negative x, with s = |sin(pi x)| / pi,
//
//   |Gamma(x)| = 1 / (s * |x| * Gamma(|x|)).
#include <vorn/error_gamma.h>

#include "explog/kernels.h"
#include "special/gamma/pairs.h"
#include "special/gamma/rounding.h"
#include "special/gamma/screen.h"
#include "special/gamma/tgammal_tables.h"

namespace vorn::special::gamma {
namespace {

using Format = fp::Format<long double>;

constexpr TgammaLimits<long double> limits = {
    .tiny = 0x1p-16384L, .largest = 0x1.b6e3180cd66a5c42p10L, .vanishing = 1766};

constexpr long double negligible = 0x1p-83L;     // below this, Gamma(x) is 1/x - euler
constexpr long double splittable = 0x1p-16283L;  // below this, splitting 1/x could overflow
constexpr long double euler = 0x1.2788cfc6fb618f4ap-1L;
constexpr long double stirling_limit = 13;

// A head of 11 bits, whose product with a double is exact.
VORN_INLINE Pair split_narrow(long double x) { return fp::split_by_multiple<53>(x); }

VORN_INLINE Pair narrowed(Pair a) { return recut<split_narrow>(a); }
VORN_INLINE Pair halved(Pair a) { return recut<halves>(a); }
VORN_INLINE Pair normalised(Pair a) { return fp::fast_two_sum(a.hi, a.lo); }
VORN_INLINE Pair product(Pair a, Pair b) { return multiply(halved(a), halved(b)); }

// One Newton step from the rounded quotient.
VORN_INLINE Pair reciprocal(Pair a) {
  const long double q = 1 / rounded(a);
  const Pair nearly_one = multiply(halved(a), q, halves(q));
  return {q, q * ((1 - nearly_one.hi) - nearly_one.lo)};
}

// |sin(pi x)| / pi with a narrow head, for |x| that is not negligible.
VORN_INLINE Pair sine_factor(const long double& x) {
  constexpr fp::Pair<double> c1 = {-0x1.a51a6625307d3p0, -0x1.16a402079d0efp-55};
  constexpr fp::Pair<double> c2 = {0x1.9f9cb402bc46cp-1, 0x1.7a8b3819b7cecp-58};
  static constexpr Wide tail[] = {-0x1.86a8e4720db2bd24p-3L,  0x1.ac6805cf31fd912cp-6L,
                                  -0x1.33816aa2f1fe1c7p-9L,   0x1.3747192a54b3a35p-13L,
                                  -0x1.d424067b9cf71db2p-18L, 0x1.0faa8811cda9773ap-22L,
                                  -0x1.e75de3ff99cd9026p-28L};
  const auto a = distance_to_integer<long double>(x);
  const Pair parts = halves(a);
  const Pair u = narrowed(multiply(parts, parts));

  const Pair from_second = {c2.hi, a * a * horner(a * a, tail) + c2.lo};
  const Pair from_first = narrowed(normalised(add_coefficient(c1, multiply(from_second, u))));
  const Pair higher = multiply(from_first, u);
  const auto [sinc, error] = fp::fast_two_sum(1.0L, higher.hi);
  return narrowed(multiply(narrowed({sinc, error + higher.lo}), parts));
}

// x * |sin(pi x)| / pi, for x > 0.
Pair x_times_sine(const long double& x) {
  const auto [s_hi, s_lo] = sine_factor(x);
  const auto [x_hi, x_lo] = split_narrow(x);
  return {x_hi * s_hi, (x_hi * s_lo + x_lo * s_lo) + s_hi * x_lo};
}

Pair evaluate(long double t, const GammaPiece& p) {
  Pair value = {horner(t, p.tail), 0};
  const Pair parts = halves(t);
  for (std::size_t power = std::size(p.leading); power-- > 0;) {
    const Pair higher = multiply(halved(value), t, parts);
    const auto [sum, error] = fp::two_sum<long double>(p.leading[power].hi, higher.hi);
    value = {sum, error + (higher.lo + p.leading[power].lo)};
  }
  return value;
}

// Gamma(1 + f), for 0 <= f < 1.
VORN_INLINE Pair gamma_1p(long double f) {
  if (f < 0.25f) return evaluate(f, tgammal_above_one);
  if (f < 0.75f) return evaluate(f - 0.5f, tgammal_about_three_halves);
  return evaluate(1 - f, tgammal_below_two);
}

// 1/x + offset. Below `negligible`, Gamma(x) = 1/x - euler and |Gamma(-x)| = 1/x + euler: the
// rest is lost in 1/x, but the constant still decides inexact and the directed roundings where 1/x
// is a number of the format.
VORN_INLINE Pair reciprocal_plus(long double x, long double offset) {
  const Pair q = reciprocal({x, 0});
  return {q.hi, q.lo + offset};
}

// Gamma(1 + x), for x from `negligible` to 1.
VORN_INLINE Pair below_one(const long double& x) {
  if (fp::magnitude_below<0.125L>(x)) return evaluate(x, tgammal_just_above_one);
  return gamma_1p(x);
}

// For 1 <= x < 13.
VORN_INLINE Pair by_polynomial(const long double& x) {
  const auto whole = static_cast<int>(whole_part(x));
  const long double fraction = x - whole;
  if (whole == 1) return gamma_1p(fraction);
  const Pair at_even = evaluate(fraction - 0.5f, tgammal_blocks[whole / 2 - 1]);
  return whole % 2 == 0 ? at_even : multiply(halved(at_even), halves(x - 1));
}

// For `splittable` <= x < 13.
VORN_INLINE Pair moderate(const long double& x) {
  if (!fp::magnitude_below<1.0L>(x)) return by_polynomial(x);
  if (fp::magnitude_below<negligible>(x)) return reciprocal_plus(x, -euler);
  return product(reciprocal({x, 0}), below_one(x));
}

// |Gamma(-x)|, for `splittable` <= x < 13.
VORN_INLINE Pair reflected_moderate(const long double& x) {
  if (!fp::magnitude_below<1.0L>(x)) return reciprocal(product(x_times_sine(x), by_polynomial(x)));
  if (fp::magnitude_below<negligible>(x)) return reciprocal_plus(x, euler);
  return reciprocal(product(sine_factor(x), below_one(x)));
}

// ln Gamma(x), for x >= 13.
VORN_INLINE Pair stirling_series(const long double& x) {
  static constexpr MixedPolynomial<1, 8> c = {
      {0x1.5555555555555556p-4L},
      {-0x1.6c16c16c16c17p-9, 0x1.a01a01a01a01ap-11, -0x1.3813813813814p-11, 0x1.b951e2b18ff23p-11,
       -0x1.f6ab0d9993c7dp-10, 0x1.a41a41a41a41ap-8, -0x1.e4286cb0f5398p-6, 0x1.6fe96381e068p-3}};
  const long double w = 1 / x;
  const long double correction = w * horner(w * w, c);
  const Pair leading = multiply(halved(ln_pair(x)), halves(x - 0.5f));

  const auto [less_x, first_error] = fp::fast_two_difference(leading.hi, x);
  const auto [corrected, second_error] = fp::fast_two_sum(less_x, correction);
  return normalised(add({corrected, (leading.lo + first_error) + second_error},
                        {ln_sqrt_two_pi_pair.hi, ln_sqrt_two_pi_pair.lo}));
}

VORN_INLINE fp::Scaled<Pair> exponential(const Pair& x) {
  Pair value;
  const long double exponent = __libm_expl_k80(&value, &x);
  return {value, fp::convert_rounding(exponent)};
}

// For x >= 13.
VORN_INLINE fp::Scaled<Pair> large(const long double& x) { return exponential(stirling_series(x)); }

// |Gamma(-x)|, for x > 13.
fp::Scaled<Pair> reflected_large(const long double& x) {
  const auto [value, exponent] = exponential(negated(stirling_series(x)));
  return {product(reciprocal(x_times_sine(x)), value), exponent};
}

// x * 2^n, where that is a number of the format. 2^n itself need not be.
VORN_INLINE long double scale(long double x, int n) {
  if (fp::Format<double>::min_exponent <= n && n <= fp::Format<double>::max_exponent) [[likely]]
    return x * fp::pow2(n);
  return x * fp::pow2<long double>(n / 2) * fp::pow2<long double>(n - n / 2);
}

// A head that scaling leaves exact, and a tail that it rounds to the subnormals' last place.
Pair scale_parts(Pair value, int exponent) {
  const auto [hi, lo] = narrowed(value);
  return {scale(hi, exponent), scale(lo, exponent)};
}

// offset + value, for a power of two above the value.
Pair add_offset(Pair value, long double offset) {
  const long double total = rounded(value) + offset;
  const long double head = fp::split_by_products<32>(total).hi;
  return {head, (value.hi - (head - offset)) + value.lo};
}

template <Inner inner>
VORN_RARE long double round_to_subnormal(Pair value, int exponent) {
  if (exponent >= Format::min_exponent)
    return rounded(compute<inner, scale_parts>(value, exponent));

  // The offset scales to the least normal number, so the sum with it has the last place that the
  // result will have.
  fp::raise_underflow<long double>();
  const auto offset = fp::pow2<long double>(Format::min_exponent - exponent);
  const long double magnitude = rounded(compute<inner, add_offset>(value, offset)) - offset;
  return scale(fp::abs(magnitude), exponent);
}

// 1/x + offset for x below `splittable`, worked out 2^128 times smaller and rounded there: the
// scaling back is exact, or overflows as the rounding in the format would.
template <Inner inner>
VORN_RARE long double tiny_reciprocal_plus(long double x, long double offset) {
  constexpr int binades = 128;
  constexpr long double factor = 0x1p128L;
  return scale(rounded(compute<inner, reciprocal_plus>(x * factor, offset / factor)), binades);
}

// |Gamma(-x)|
template <Inner inner>
VORN_INLINE long double reflected(const long double& x) {
  if (fp::magnitude_below<splittable>(x)) [[unlikely]]
    return tiny_reciprocal_plus<inner>(x, euler);
  if (x < stirling_limit) return rounded(compute<inner, reflected_moderate>(x));

  const auto [value, exponent] = compute<inner, reflected_large>(x);
  const long double sum = compute<inner, rounded>(value);
  const int binades_below_normal = Format::min_exponent - (fp::exponent(sum) + exponent);
  if (binades_below_normal <= 0) [[likely]]
    return scale(sum, exponent);
  if (binades_below_normal <= Format::digits + 1) return round_to_subnormal<inner>(value, exponent);
  fp::raise_underflow<long double>();
  return 0;
}

template <Inner inner>
long double tgammal_rounded(const long double& x) {
  if (fp::sign_bit(x)) return fp::negate_if(gamma_is_negative(x), reflected<inner>(-x));
  if (fp::magnitude_below<splittable>(x)) [[unlikely]]
    return tiny_reciprocal_plus<inner>(x, -euler);
  if (x < stirling_limit) return rounded(compute<inner, moderate>(x));
  const auto [value, exponent] = compute<inner, large>(x);
  return scale(rounded(value), exponent);
}

VORN_INLINE long double tgammal_ordinary(const long double& x) {
  if (!fp::holds<fp::Mode::x87_nearest>()) [[unlikely]]
    return tgammal_rounded<Inner::to_nearest>(x);
  return tgammal_rounded<Inner::as_found>(x);
}

}  // namespace

VORN_EXPORT long double tgammal(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(tgammal, x);
  return screened_tgamma<limits, tgammal_ordinary>(x);
}

}  // namespace vorn::special::gamma
