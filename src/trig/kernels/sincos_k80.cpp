// The sine and the cosine of x, y * ln2 and y * ln10 as pairs of long doubles.
//
// For the angle c * y, y itself is reduced by multiples of pi/(2c), and the coefficients of the
// polynomials hold the powers of c. extended/sine.h has the method.
#include "trig/extended/sine.h"
#include "trig/kernels/kernels.h"
#include "trig/kernels/logarithm_tables.h"

namespace vorn::trig::extended {
namespace {

// An octant in the unit of y is pi/(4 ln2) = 1.1331, and y = 1 spans 0.8825 of them, the
// reciprocal. Both lists of pieces add up to this one octant, cut at different places, so pieces,
// size and reciprocal have to agree.
constexpr ExtendedOctant ln2_octant = {
    .reciprocal = 0x1.c3dc98f7e969cp-1,
    .pieces_below_2p17 = {0x1.22123045b5dep0, 0x1.738a7319d058p-49, 0x1.b92e036d2e5ecp-102},
    .pieces_below_2p30 = {0x1.22123044p0, 0x1.b5deb9c4p-32, 0x1.398ce82cp-64, 0x1.b92e036cp-102,
                          0x1.2e5eb8cbd15e2p-134},
    .size = {0x1.22123044p0, 0x1.b5deb9c5398cfp-32},
    .reciprocal_chunks = four_ln2_over_pi_by_31,
    .chunk_origin = 35,
    .tail_bits = 30,
};

// Here an octant is pi/(4 ln10) = 0.3411. The first piece below 2^17 is rounded up, hence the
// negative second one.
constexpr ExtendedOctant ln10_octant = {
    .reciprocal = 0x1.774355b685cb4p1,
    .pieces_below_2p17 = {0x1.5d47c4cb2fbcp-2, -0x1.f4f128dceep-50, 0x1.cd151469cd3cp-99},
    .pieces_below_2p30 = {0x1.5d47c4cap-2, 0x1.2fba0b0ep-34, 0x1.ae4624p-67, 0x1.cd151468p-99,
                          0x1.cd3c4fe451f22p-131},
    .size = {0x1.5d47c4cap-2, 0x1.2fba0b0ed7231p-34},
    .reciprocal_chunks = four_ln10_over_pi_by_31,
    .chunk_origin = 34,
    .tail_bits = 30,
};

// Coefficients are in powers of y and contain those of c: the sine starts with -c^3/6 = -0.0555,
// the cosine with -c^2/2 = -0.2402. In the long fits, the first two coefficients are split into a
// short head and the matching tail, so -0x1.c6ap-5 and -0x1.08d7...p-17 make up -c^3/6. From the
// third on, the tail is the whole coefficient.
constexpr AngleUnit ln2 = {
    .radians = explog::ln2_short_head,
    .octant = ln2_octant,
    .octant_size = 0x1.22123045b5deb9c6p0L,
    .sine = {.heads = {-0x1.c6ap-5, 0x1.5cp-10},
             .tails = {-0x1.08d704a0bf8b33a8p-17L, 0x1.87fe78a673110714p-18L,
                       -0x1.ffcbfc588b0c6858p-17L, 0x1.b5253d395e7c0dc8p-24L,
                       -0x1.e8cac7351b24769p-32L, 0x1.816193156f0f657cp-40L,
                       -0x1.c36e820a496a24bap-49L, 0x1.984161015c140b3p-58L,
                       -0x1.2382b3687ded3c44p-67L},
             .below_2m5 = {-0x1.c6b08d704a0bf8b4p-5L, 0x1.5d87fe78a672fc3p-10L,
                           -0x1.ffcbfc580d6e2688p-17L, 0x1.b52412cc051560d8p-24L},
             .below_2m11 = {-0x1.c6b08d704a0bf7d6p-5L, 0x1.5d87fe62566ccdbap-10L},
             .below_2m19 = -0x1.c6b08d7049e7b434p-5L},
    .cosine = {.heads = {-0x1.eap-3, 0x1.3ap-7},
               .tails = {-0x1.fbdff82c58ea86f2p-11L, 0x1.2ab6fba4e7729cbep-15L,
                         -0x1.430912f86c7876dp-13L, 0x1.62c0223a5c81e0bcp-20L,
                         -0x1.e4cf5158b7d5d21ap-28L, 0x1.c3bd650dd4091988p-36L,
                         -0x1.314962b82e32feecp-44L, 0x1.38e5cfbeaf211daap-53L,
                         -0x1.f301968c0878bfdp-63L},
               .below_2m5 = {-0x1.ebfbdff82c58ea86p-3L, 0x1.3b2ab6fba4e74946p-7L,
                             -0x1.430912f7efdfb044p-13L, 0x1.62befa3aecaad4f4p-20L},
               .below_2m11 = {-0x1.ebfbdff82c58e858p-3L, 0x1.3b2ab6df7a488b7cp-7L},
               .below_2m19 = -0x1.ebfbdff82c178328p-3L},
};

// The cosine has its own short_limit because below_2m5 is empty. At |y| = 2^-5, a Taylor series of
// four terms omits (c * y)^10 / 10!, about 2^-60 here but 2^-77 for ln2, against the 2^-70
// promised.
constexpr AngleUnit ln10 = {
    .radians = explog::ln10_short_head,
    .octant = ln10_octant,
    .octant_size = 0x1.5d47c4cb2fba0b0ep-2L,
    .sine = {.heads = {-0x1.046p1, 0x1.14p-1},
             .tails = {-0x1.0591de2ca4608d4ap-11L, 0x1.4ffe8ea6bb111704p-12L,
                       -0x1.16e4dfc333a86b26p-4L, 0x1.4897c45d93d3fb2cp-8L,
                       -0x1.facfd5d909432f9p-13L, 0x1.1398ad2b8bcbfd48p-17L,
                       -0x1.bd502cce6cbd5506p-23L, 0x1.15c1f0edf0b366e6p-28L,
                       -0x1.119393b38f437546p-34L},
             .below_2m5 = {-0x1.0470591de2ca457ap1L, 0x1.1429ffd1d480f25ep-1L,
                           -0x1.16e4dfa2a389acb2p-4L, 0x1.488e18f6726b4e44p-8L},
             .below_2m11 = {-0x1.0470591de2ca09bap1L, 0x1.1429ff0f4a475e2cp-1L},
             .below_2m19 = -0x1.0470591de1e508b2p1L},
    .cosine = {.heads = {-0x1.52p1, 0x1.2ap0},
               .tails = {-0x1.524c73cea6887502p-7L, 0x1.d7609fd98c44c79cp-8L,
                         -0x1.a7ed70847c8b5d4ap-3L, 0x1.4116b05fdaa577dap-6L,
                         -0x1.2ea52b2d177ceb42p-10L, 0x1.84fe12ddd6e0ee2ap-15L,
                         -0x1.6a9e95c886c37898p-20L, 0x1.00557dff49b21516p-25L,
                         -0x1.19f2e19ab19f3b58p-31L},
               .below_2m5 = {},  // four terms would not do
               .below_2m11 = {-0x1.53524c73cea5d11cp1L, 0x1.2bd75f78241f61cap0L},
               .below_2m19 = -0x1.53524c73ccb4bedep1L,
               .short_limit = 0x1p-11L},
};

template <const AngleUnit& unit>
VORN_INLINE Pair in_radians(long double y) {
  // No single long double holds c * y closely enough, so both factors are split and the product is
  // kept as a pair.
  const auto [hi, lo] = product(unit.radians, halve(y));
  // The larger term must come first, or the error of the sum would be lost.
  return fp::fast_two_sum(hi, lo);
}

// A tiny y is scaled up, so that the tail of its product does not underflow.
template <const AngleUnit& unit>
VORN_INLINE long double sine_of_product(Pair* out, const long double& y) {
  // Here the sine is the angle itself, as the cubic term is relatively below 2^-148. Even the
  // smallest subnormal, 2^-16445, becomes 2^-16245, which leaves room for a tail above 2^-16382.
  if (fp::magnitude_below<tiny_limit>(y)) {
    *out = in_radians<unit>(y * 0x1p200);
    // The caller applies this factor last, so any underflow happens there and not within the pair.
    return 0x1p-200;
  }
  if (fp::magnitude_below<unit.sine.short_limit>(y)) {
    // Only the linear term needs the pair. The later terms take y directly, since their
    // coefficients already contain c^3, c^5 and so on.
    const auto [hi, lo] = in_radians<unit>(y);
    *out = {hi, lo + short_series(unit.sine, y) * y};
  } else {
    *out = wave_at<Wave::sine, unit>(y);
  }
  return 1;
}

VORN_INLINE Pair sine(const long double& x) {
  // Unlike c * y, x is exact and has no tail to underflow, so no scaling is needed.
  if (fp::magnitude_below<tiny_limit>(x)) return {x, 0};
  if (fp::magnitude_below<radian.sine.short_limit>(x)) return {x, short_series(radian.sine, x) * x};
  return wave_at<Wave::sine, radian>(x);
}

template <const AngleUnit& unit>
VORN_INLINE Pair cosine(const long double& x) {
  // The cosine differs from 1 by less than 2^-148, so the tail can be zero.
  if (fp::magnitude_below<tiny_limit>(x)) return {tiny_cosine(x), 0};
  // The series stays apart from the 1, since adding them would round away its low bits.
  if (fp::magnitude_below<unit.cosine.short_limit>(x)) return {1, short_series(unit.cosine, x)};
  return wave_at<Wave::cosine, unit>(x);
}

}  // namespace

VORN_EXPORT int __libm_reduce_pi04ln2l(long double y, double out[2]) {
  return store(out, reduce_by_octants<ln2_octant>(y, 0));
}

// For y = 1 there are 2.93 octants, so n = 2 and the remainder is 1 - 2 * 0.3411 = 0.3178, still
// to be multiplied by ln10.
VORN_EXPORT int __libm_reduce_pi04ln10l(long double y, double out[2]) {
  return store(out, reduce_by_octants<ln10_octant>(y, 0));
}

VORN_EXPORT long double __libm_sinl_k80(Pair* out, long double x) {
  *out = sine(x);
  return 1;
}

VORN_EXPORT long double __libm_cosl_k80(Pair* out, long double x) {
  *out = cosine<radian>(x);
  return 1;
}

VORN_EXPORT long double __libm_sinln2l_k80(Pair* out, long double y) {
  return sine_of_product<ln2>(out, y);
}

VORN_EXPORT long double __libm_cosln2l_k80(Pair* out, long double y) {
  *out = cosine<ln2>(y);
  return 1;
}

VORN_EXPORT long double __libm_sinln10l_k80(Pair* out, long double y) {
  return sine_of_product<ln10>(out, y);
}

VORN_EXPORT long double __libm_cosln10l_k80(Pair* out, long double y) {
  *out = cosine<ln10>(y);
  return 1;
}

}  // namespace vorn::trig::extended
