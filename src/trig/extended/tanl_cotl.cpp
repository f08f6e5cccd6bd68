// tanl and cotl. x = q * pi/2 + r with |r| <= pi/4, so the tangent is tan r or -cot r by the parity
// of q, and the cotangent is minus the other of the two.
//
// Below pi/64, both come from polynomials. Above, r = t + d, where t is the next multiple of pi/64
// toward zero, and with u = tan d
//
//    tan r =  tan t - (2 / sin 2t) * u / (u - cot t)
//   -cot r = -cot t + (2 / sin 2t) * u / (u + tan t).
//
// There is one division at most. Its error is found from products of heads, which are exact.
#include <vorn/trig.h>

#include "frame/report.h"
#include "trig/extended/parts.h"
#include "trig/extended/tangent_tables.h"
#include "trig/reduction/octants.h"

namespace vorn::trig::extended {
namespace {

// (tan r - r) / r^3 and (1/r - cot r) / r in r^2, for |r| <= pi/64.
constexpr long double tan_fit[] = {0x1.5555555555555556p-2L, 0x1.1111111111111378p-3L,
                                   0x1.ba1ba1ba1aebd04ep-5L, 0x1.664f488c94b7db0ap-6L,
                                   0x1.226df7f28a070186p-7L, 0x1.d8359bf46ef903eep-9L};
constexpr long double cot_fit[] = {0x1.5555555555555556p-2L,  0x1.6c16c16c16c16c18p-6L,
                                   0x1.1566abc01155fac6p-9L,  0x1.bbd779337f552468p-13L,
                                   0x1.66a8ee053de8e126p-16L, 0x1.22b6d9d5bd83c6eap-19L};

// x = count * pi/2 + remainder, for a finite x. Only the parity of the count is defined. The head
// of the remainder has at most 16 bits.
VORN_INLINE Reduced<Parts> reduce(const long double& x) {
  const double sign = sign_factor(fp::sign_bit(x));
  const auto signed_parts = [sign](Pair r) { return parts_of({r.hi * sign, r.lo * sign}); };
  if (!fp::magnitude_below<0x1p30>(x)) [[unlikely]] {
    const auto [octants, remainder] = reduce_by_octants<extended_radian_octant>(x, 0);
    return {((octants & 7) + 1) / 2, signed_parts(cut<48>(remainder))};
  }

  const int64_t octants = whole_part(fp::abs(x) * extended_radian_octant.reciprocal);
  if (octants == 0) return {0, cut<48>(x)};
  const auto count = static_cast<int>((octants + 1) / 2);
  return {count, signed_parts(cut<48>(subtract_octants<extended_radian_octant>(x, 2 * count)))};
}

// c[0] * r + c[1] * r^3 + ..., in two chains.
template <std::size_t size>
VORN_INLINE long double odd_series(long double r, long double r2, const long double (&c)[size]) {
  const long double r4 = r2 * r2;
  return fp::horner_strided<0, 2>(r4, c) * r + (r2 * fp::horner_strided<1, 2>(r4, c)) * r;
}

// tan r / r - 1
VORN_INLINE Parts growth(long double r) { return cut<48>(series(r * r, tan_fit)); }

VORN_INLINE long double small_minus_cotangent(const Parts& r) {
  const Parts q = cut<48>(-1 / r.whole);
  const long double r2 = parts_of(product(r, r)).whole;
  return q.hi + ((q.lo + q.whole * residual(r, q, -1)) + odd_series(r.whole, r2, cot_fit));
}

VORN_INLINE long double small_tangent(const Parts& r) {
  const auto [hi, lo] = times_one_plus(r, growth(r.whole));
  return hi + lo;
}

VORN_INLINE long double tangent_beside(const TangentNode& t, const Parts& d) {
  const Pair curved = product(growth(d.whole), d);
  const Pair tan_d = {d.hi + curved.hi, curved.lo + d.lo};
  const long double head = cut<48>(tan_d.hi + tan_d.lo).hi;
  const Parts u = parts_of({head, tan_d.lo + (tan_d.hi - head)});

  const Parts denominator = parts_of({u.hi + t.minus_cot.hi, u.lo + t.minus_cot.lo});
  Parts q = cut<48>(-1 / denominator.whole);
  q.lo += q.whole * residual(denominator, q, -1);

  const Pair step = product(q, parts_of(product(t.twice_cosecant, u)));
  const long double sum = t.tan.hi + step.hi;
  return ((step.hi - (sum - t.tan.hi)) + (step.lo + t.tan.lo)) + sum;
}

// The heads of the numerator and of the reciprocal are multiples of 2^-15, so the leading sum is
// exact as well as the leading product.
VORN_INLINE long double minus_cotangent_beside(const TangentNode& t, const Parts& d) {
  const long double d2 = parts_of(product(d, d)).whole;
  const long double d4 = d2 * d2;
  const long double curved = (d2 * fp::horner_strided<0, 2>(d4, tan_fit)) * d.whole +
                             (d4 * fp::horner_strided<1, 2>(d4, tan_fit)) * d.whole;
  const Parts u = parts_of({d.hi, d.lo + curved});

  const Parts denominator = parts_of({u.hi + t.tan.hi, u.lo + t.tan.lo});
  const long double reciprocal = 1 / denominator.whole;
  Parts q = {fp::split_at_place<-15>(reciprocal), reciprocal};
  q.lo -= q.whole * residual(denominator, q, 1);

  const Pair numerator = product(t.twice_cosecant, u);
  const long double head = fp::round_to_place<-15>(numerator.hi + numerator.lo);
  const Pair step = product(q, parts_of({head, numerator.lo + (numerator.hi - head)}));
  return (step.hi + t.minus_cot.hi) + (step.lo + t.minus_cot.lo);
}

// tan(quadrant * pi/2 + r)
VORN_INLINE long double tangent_in(int quadrant, const Parts& r) {
  constexpr long double nodes_per_radian = 0x1.45f306dc9c882a54p4L;
  constexpr fp::Pair<double> step = {0x1.921fb544p-5, 0x1.0b4611a626331p-39};
  const long double nodes = r.whole * nodes_per_radian;
  const auto distance = static_cast<int>(whole_part(nodes));
  if (distance == 0) return quadrant % 2 ? small_minus_cotangent(r) : small_tangent(r);

  const int j = fp::sign_bit(nodes) ? -distance : distance;
  const int row = j + pi64_middle_row;
  const Parts d = parts_of({r.hi - j * step.hi, r.lo - j * step.lo});
  // Each branch reads the node where it needs it. Read ahead of the branch, its six doubles would
  // be stored again as 80-bit values.
  return quadrant % 2 ? minus_cotangent_beside(pi64_tangents[fp::opaque(row)], d)
                      : tangent_beside(pi64_tangents[fp::opaque(row)], d);
}

// x * (1 + 2^-75), which rounds as the tangent does.
long double tiny_tangent(long double x) {
  if (fp::is_zero(x)) return x;
  if (fp::is_subnormal(x)) fp::raise_underflow<long double>();
  return (x * 0x1p75 + x) * 0x1p-75;
}

// Outside 2^-10 <= |x| < infinity.
[[gnu::noinline]] long double tangent_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  static constexpr long double below_2m10[] = {0x1.5555555555555556p-2L, 0x1.1111111111111112p-3L,
                                               0x1.ba1ba1ba1b46f5aap-5L, 0x1.664f5aa9c95c82bap-6L};
  static constexpr long double below_2m12[] = {0x1.5555555555554e6cp-2L, 0x1.1111117f98d6ba34p-3L};
  constexpr long double below_2m19 = 0x1.5555555556666888p-2L;
  if (!fp::is_finite(x)) return of_non_finite(x);
  if (fp::magnitude_below<0x1p-75L>(x)) return tiny_tangent(x);

  const long double x2 = x * x;
  if (fp::magnitude_below<0x1p-19L>(x)) return x + (x2 * below_2m19) * x;
  if (fp::magnitude_below<0x1p-12L>(x)) return x + (fp::horner(x2, below_2m12) * x2) * x;
  return x + series(x2, below_2m10) * x;
}

// The pole and an overflow of the reciprocal, where |x| <= 1/2^16384, are reported alike.
long double tiny_cotangent(long double x) {
  if (fp::is_zero(x)) return report(Error::cot_overflow, 1 / x, x);
  fp::evaluate(1 + x);  // inexact, even if x is a power of two
  const long double reciprocal = 1 / x;
  if (fp::magnitude_below<fp::max_finite<long double>>(reciprocal)) return reciprocal;
  return report(Error::cot_overflow, reciprocal, x);
}

// Outside 2^-6 <= |x| < infinity.
[[gnu::noinline]] long double cotangent_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  // (cot x - 1/x) / x in x^2
  static constexpr long double fit[] = {-0x1.5555555555555556p-2L, -0x1.6c16c16c16c2d2c4p-6L,
                                        -0x1.1566abbc90a4fb6p-9L, -0x1.bbdd13e426cd4c2ap-13L};
  if (!fp::is_finite(x)) return of_non_finite(x);
  if (fp::magnitude_below<0x1p-75L>(x)) return tiny_cotangent(x);

  const Parts q = cut<32>(1 / x);
  return q.hi + ((q.lo - residual(cut<32>(x), q, 1) * q.whole) + odd_series(x, x * x, fit));
}

}  // namespace

VORN_EXPORT long double __libm_tanl_ex(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(__libm_tanl_ex, x);
  if (!fp::magnitude_in<0x1p-10L, fp::infinity<long double>>(x)) [[unlikely]]
    return tangent_rare(x);
  const auto [count, r] = reduce(x);
  return tangent_in(count, r);
}

VORN_EXPORT long double cotl(long double x) {
  if (!fp::holds<fp::Mode::extended>()) [[unlikely]]
    return fp::call_in<fp::Mode::extended>(cotl, x);
  if (!fp::magnitude_in<0x1p-6L, fp::infinity<long double>>(x)) [[unlikely]]
    return cotangent_rare(x);
  const auto [count, r] = reduce(x);
  return -tangent_in(count + 1, r);
}

}  // namespace vorn::trig::extended
