// tandl and cotdl. After the reduction of degrees.h, the tangent is tan r or -cot r by the parity
// of n, and the cotangent of x is the tangent of 90 - x.
//
// tan r is an odd polynomial of degree 39, and -cot r is -(180/pi) / r plus one of degree 23.
#include <vorn/trig.h>

#include "frame/report.h"
#include "trig/degrees/whole_tangent_tables.h"
#include "trig/extended/degrees.h"

namespace vorn::trig::extended {
namespace {

constexpr Leading tan_r1_r3 = {{0x1.1df46a2529d39p-6, 0x1.5c1d64e6e1cecp-62},
                               {0x1.dbb820d942f78p-20, 0x1.e2ccacad07bb3p-74}};
constexpr Leading tan_r5_r7 = {{0x1.dad94eae10d6fp-33, 0x1.f37c7dbde278dp-86},
                               {0x1.df9f679a3e601p-46, 0x1.5b3c26e34ab28p-100}};
constexpr long double tan_from_r9[] = {
    0x1.e500d4a522edbf22p-59L,   0x1.ea81263d6fa65d9ap-72L,   0x1.f01327475e9441cep-85L,
    0x1.f5b58f6c66ccc574p-98L,   0x1.fb67f76497d14cd6p-111L,  0x1.0099117067b0ab1ap-123L,
    0x1.035582e6d970e99p-136L,   0x1.082134e47741fc8p-149L,   0x1.f86080a530d79e3ep-163L,
    0x1.5d143b0abf6df1cp-175L,   -0x1.a82efbec0ec96d9cp-190L, 0x1.933f03309c50783ap-199L,
    -0x1.924bb4f47d2be696p-211L, 0x1.a2432f34303cb1aap-223L,  -0x1.c44b9eaffd71162cp-236L,
    0x1.2ac3e91f80fbb222p-249L};

constexpr Leading cot_r1_r3 = {{0x1.7d45e2dc37c4cp-8, 0x1.d02448d096dd1p-64},
                               {0x1.fb6f11f8cff6fp-24, 0x1.d9a31ef968cddp-78}};
constexpr long double cot_from_r5[] = {0x1.e262da166a7fbfd4p-39L,  0x1.e180e882c29c642p-54L,
                                       0x1.e57a33310ae33a9p-69L,   0x1.ea9fd08b77b737bap-84L,
                                       0x1.f01ad58b71e341a2p-99L,  0x1.f5ba3056b8e14e6cp-114L,
                                       0x1.fb25c89c1cad0864p-129L, 0x1.02bb08941b2fa80cp-143L,
                                       0x1.db0ee5a5bc110bdp-159L,  0x1.8338cc2819313b04p-173L};

// power * (c[0] * r + c[1] * r^3 + ...), in two chains.
template <std::size_t size>
VORN_INLINE long double later_terms(long double r, long double power,
                                    const long double (&c)[size]) {
  const long double r2 = r * r;
  const long double r4 = r2 * r2;
  return (fp::horner_strided<1, 2>(r4, c) * power) * (r2 * r) +
         (fp::horner_strided<0, 2>(r4, c) * power) * r;
}

// x with a head of 31 bits.
VORN_INLINE Pair halve_head(Pair x) {
  const Parts head = halve(x.hi);
  return {head.hi, head.lo + x.lo};
}

// b has a head of 31 bits.
VORN_INLINE Pair wide_product(Pair x, Pair b) {
  const Pair a = halve_head(x);
  return settled({a.hi * b.hi, (b.hi * a.lo + a.hi * b.lo) + a.lo * b.lo});
}

VORN_INLINE long double tangent_of(long double r) {
  const Parts r1 = cut<53>(r);
  const Parts r3 = times(square(r), r1);
  const Pair first = sum_of_terms(tan_r1_r3, r1, r3);

  const Pair r2 = halve_head(wide_square(r));
  const Pair second = wide_product(wide_product(sum_of_terms(tan_r5_r7, r1, r3), r2), r2);

  const long double r4 = (r * r) * (r * r);
  const auto [sum, error] = fp::fast_two_sum(first.hi, second.hi);
  return (((second.lo + error) + first.lo) + later_terms(r, r4 * r4, tan_from_r9)) + sum;
}

// -(180/pi) / r
VORN_INLINE Pair pole_term(long double r) {
  constexpr fp::Pair<double> minus_radian = {-0x1.ca5dc1a6p5, -0x1.e0fbdc30a9753p-30};
  Parts q = halve(1 / r);
  q.lo -= residual(halve(r), q, 1) * q.whole;
  return product(minus_radian, q);
}

VORN_INLINE long double minus_cotangent_of(long double r) {
  const Pair pole = pole_term(r);
  const Parts r1 = cut<53>(r);
  const Pair first = sum_of_terms(cot_r1_r3, r1, times(square(r), r1));
  const long double r4 = (r * r) * (r * r);
  const auto [sum, error] = fp::fast_two_sum(pole.hi, first.hi);
  return (((error + pole.lo) + first.lo) + later_terms(r, r4, cot_from_r5)) + sum;
}

// tan(90 * quadrant + r), for a non-zero r. The barriers keep g++ from forming the powers that the
// two share before the branch, only to spill them.
VORN_INLINE long double tangent_in(int quadrant, long double r) {
  return quadrant % 2 ? minus_cotangent_of(fp::opaque(r)) : tangent_of(fp::opaque(r));
}

// The same for a whole number of degrees from 1 to 89.
long double tangent_in(int quadrant, unsigned degrees) {
  return quadrant % 2 ? -value_of(whole_degree_tangents[90 - degrees])
                      : value_of(whole_degree_tangents[degrees]);
}

// For x = 90 * count (mod 360), with a count from 0 to 3.
long double tangent_at_right_angle(long double x, int count) {
  if (count % 2) return report(Error::tand_overflow, fp::pole<long double>(count == 3), x);
  return fp::negate_if(fp::sign_bit(x) != (count == 2), 0.0L);
}

long double cotangent_at_right_angle(long double x, int count) {
  if (count % 2) return 0;
  return report(Error::cotd_overflow, fp::pole<long double>(fp::sign_bit(x) != (count == 2)), x);
}

// tan x = x pi/180 for a tiny x, scaled up.
VORN_INLINE Pair scaled_tangent(long double x) { return scaled_product(x, tan_r1_r3.first); }

// The same rounded to 64 bits, with a head of at most 47 bits.
VORN_INLINE Pair scaled_tangent_parts(long double x) {
  const auto [hi, lo] = scaled_tangent(x);
  const long double multiple = hi * 0x1.8p16f;
  const long double head = multiple - (multiple - hi);
  return {head, (hi + lo) - head};
}

VORN_INLINE long double tiny_tangent(long double x) {
  const Pair scaled = scaled_tangent_parts(x);
  if (fp::magnitude_in<fp::min_normal<long double>, edge_limit>(x)) return unscale_parts(scaled);
  if (fp::is_subnormal(x)) fp::raise_underflow<long double>();
  return unscale_sum(scaled);
}

// For 0 < |x| < edge_limit. A directed rounding takes the pair whole, as the parts are already
// rounded to nearest.
constexpr auto tangent_at_edge = at_edge<scaled_tangent, tiny_tangent, scale_down>;

// The first term alone, for first_term_limit > |r|: the same bits as tangent_of.
VORN_INLINE long double first_term_of_tangent(long double r) {
  const auto [hi, lo] = sum_of_terms(tan_r1_r3, cut<53>(r), Parts{});
  return lo + hi;
}

[[gnu::noinline]] long double tangent_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return x * 0;
  if (fp::is_zero(x)) return x;
  if (fp::magnitude_below<scaling_limit>(x)) return tiny_tangent(x);
  if (fp::magnitude_below<first_term_limit>(x)) return first_term_of_tangent(x);

  const auto [count, degrees] = reduce_integer(x);
  if (degrees == 0) return tangent_at_right_angle(x, fp::sign_bit(x) ? -count & 3 : count);
  return fp::negate_if(fp::sign_bit(x), tangent_in(count, degrees));
}

// Below this, 1/x would overflow while it is split.
constexpr long double reciprocal_limit = 0x1p-16350L;

VORN_INLINE Pair scaled_cotangent(long double x) { return pole_term(-x * scale_up); }

VORN_INLINE long double tiny_cotangent(long double x) {
  const auto [hi, lo] = scaled_cotangent(x);
  return (hi + lo) * scale_up;
}

// A tiny x's cotangent beyond the range is reported as the pole is.
long double checked_cotangent(long double y, long double x) {
  if (fp::magnitude_below<fp::max_finite<long double>>(y)) return y;
  return report(Error::cotd_overflow, y, x);
}

// For 0 < |x| < edge_limit.
long double cotangent_at_edge(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  return checked_cotangent(at_edge<scaled_cotangent, tiny_cotangent, scale_up>(x), x);
}

[[gnu::noinline]] long double cotangent_rare(long double x) {
  if (fp::is_invalid_operand(x)) return fp::invalid<long double>();  // as the x87 takes it
  if (!fp::is_finite(x)) return x * 0;
  if (fp::is_zero(x)) return cotangent_at_right_angle(x, 0);
  if (fp::magnitude_below<reciprocal_limit>(x)) return checked_cotangent(tiny_cotangent(x), x);
  if (fp::magnitude_below<first_term_limit>(x)) {
    const auto [hi, lo] = pole_term(-x);  // the same bits as minus_cotangent_of
    return lo + hi;
  }

  const auto [count, degrees] = reduce_integer(x);
  if (degrees == 0) return cotangent_at_right_angle(x, count);
  return fp::negate_if(!fp::sign_bit(x), tangent_in(count + 1, degrees));
}

}  // namespace

VORN_EXPORT long double tandl(long double x) {
  if (!fp::holds<degree_mode>()) [[unlikely]] {
    if (fp::magnitude_below<edge_limit>(x) && !fp::is_zero(x)) return tangent_at_edge(x);
    return fp::call_in<degree_mode>(tandl, x);
  }
  if (!fp::magnitude_in<first_term_limit, integer_limit>(x)) [[unlikely]]
    return tangent_rare(x);
  const auto [count, r] = reduce_by_right_angles(x);
  return r == 0 ? tangent_at_right_angle(x, count) : tangent_in(count, r);
}

VORN_EXPORT long double cotdl(long double x) {
  if (!fp::holds<degree_mode>()) [[unlikely]] {
    if (fp::magnitude_below<edge_limit>(x) && !fp::is_zero(x)) return cotangent_at_edge(x);
    return fp::call_in<degree_mode>(cotdl, x);
  }
  if (!fp::magnitude_in<first_term_limit, integer_limit>(x)) [[unlikely]]
    return cotangent_rare(x);
  const auto [count, r] = reduce_by_right_angles(x);
  return r == 0 ? cotangent_at_right_angle(x, count) : tangent_in(count + 1, -r);
}

}  // namespace vorn::trig::extended
