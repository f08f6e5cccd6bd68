// The sine and the cosine of x, y * ln2 and y * ln10 as pairs of doubles: the method of pi32.h
// without its last sum.
//
// For the angle c * y, y itself is reduced by multiples of pi/(2c), and only the small remainder is
// multiplied by c, in two parts.
#include "trig/kernels/kernels.h"
#include "trig/kernels/logarithm_tables.h"
#include "trig/radians/nodes.h"
#include "trig/radians/pi32.h"
#include "trig/reduction/quadrants.h"
#include "trig/reduction/reduction.h"

namespace vorn::trig {
namespace {

using Pair = libm_k64_pair;

constexpr DoubleOctant ln2_octant = {
    .reciprocal = 0x1.c3dc98f7e969cp-1,
    .pieces_below_2p23 = {0x1.2212304p0, 0x1.6d77ae8p-30, -0x1.d63398cp-59, 0x1.603725c06da5dp-91},
    .pieces_below_2p30 = {0x1.22123p0, 0x1.16d8p-26, -0x1.0a31ep-43, 0x1.398cep-64,
                          0x1.0580dc9701b69p-85},
    .size = {0x1.22123p0, 0x1.16d77ae714e63p-26},
    .reciprocal_chunks = four_ln2_over_pi_by_25,
};

constexpr DoubleOctant ln10_octant = {
    .reciprocal = 0x1.774355b685cb4p1,
    .pieces_below_2p23 = {0x1.5d47c4dp-2, -0x1.34117d4p-32, 0x1.dae4628p-63,
                          -0x1.ff197575cb196p-90},
    .pieces_below_2p30 = {0x1.5d47cp-2, 0x1.32cbep-24, 0x1.d0588p-45, -0x1.28dcep-66,
                          -0x1.bfe32eaeb9633p-87},
    .size = {0x1.5d47c4p-2, 0x1.965f74161dae4p-27},
    .reciprocal_chunks = four_ln10_over_pi_by_25,
};

// The heads have at most 26 bits.
constexpr Pair ln2 = {0x1.62e43p-1, -0x1.05c610ca86c39p-29};
constexpr Pair ln10 = {0x1.26bb1b8p1, 0x1.daaa8ac16ea57p-26};

// Below this, the powers of the angle would underflow.
constexpr double tiny_limit = 0x1p-252;

// The sine of the node's angle plus r.
VORN_INLINE Pair sine_beside(const SineNode& at, Pair r) {
  const double r2 = r.hi * r.hi;
  const double odd = (fp::horner(r2, pi32::sin_series) * r2) * r.hi;
  const double even = fp::horner(r2, pi32::cos_series) * r2;

  const double cosine = at.cos_tail + at.cos_head;
  const Pair partial = fp::fast_two_sum(at.sin_head, at.cos_head * r.hi);
  const Pair head = fp::fast_two_sum(partial.hi, at.cos_tail * r.hi);
  const double correction = (cosine - at.sin_head * r.hi) * r.lo + at.sin_tail;
  return {head.hi, (((correction + partial.lo) + head.lo) + cosine * odd) + at.sin_head * even};
}

struct Waves {
  Pair sine;
  Pair cosine;
  int node;  // counted from the start of the quadrant
};

// At quadrant * pi/2 + x, for |x| < 2^17.
VORN_INLINE Waves waves_at(int quadrant, Pair x) {
  const auto [k, node] = fp::round_to_nearest(x.hi * pi32::nodes_per_radian);
  const auto [hi, error] = fp::fast_two_difference(x.hi - k * pi32::step[0], k * pi32::step[1]);
  const Pair r = {hi, (error - k * pi32::step[2]) + x.lo};
  const int row = node + quadrant * pi32::nodes_per_quadrant;
  return {sine_beside(pi32_nodes[row_of<Wave::sine, 64>(row)], r),
          sine_beside(pi32_nodes[row_of<Wave::cosine, 64>(row)], r), node};
}

VORN_INLINE Pair normalised(Pair x) { return fp::fast_two_sum(x.hi, x.lo); }

// c * y. The product of the heads is exact.
VORN_INLINE Pair in_radians(Pair c, Pair y) {
  const auto [head, rest] = fp::split<27>(y.hi);
  const double tail = rest + y.lo;
  return normalised({c.hi * head, c.hi * tail + (head + tail) * c.lo});
}

template <auto reduce>
VORN_INLINE double sincos_of_product(Pair* sine, Pair* cosine, Pair c, double y) {
  if (!fp::is_finite(y)) {
    *sine = *cosine = {y * 0, 0};
    return 1;
  }
  if (fp::magnitude_below<tiny_limit>(y)) {
    *sine = in_radians(c, {y * 0x1p252, 0});
    *cosine = {1, 0};
    return 0x1p-252;
  }

  double remainder[2];
  const int quadrant = reduce(remainder, y);
  const Waves waves = waves_at(quadrant, in_radians(c, {remainder[0], remainder[1]}));
  *sine = normalised(waves.sine);
  *cosine = normalised(waves.cosine);
  return 1;
}

}  // namespace

VORN_EXPORT int __libm_reduce_pio2ln2(double out[2], double y) {
  return store(out, reduce_by_quadrants<ln2_octant>(y));
}

VORN_EXPORT int __libm_reduce_pio2ln10(double out[2], double y) {
  return store(out, reduce_by_quadrants<ln10_octant>(y));
}

VORN_EXPORT int __libm_sincos_k64(Pair* sine, Pair* cosine, double x) {
  if (!fp::is_finite(x)) {
    *sine = *cosine = {x * 0, 0};
    return 0;
  }
  if (fp::magnitude_below<tiny_limit>(x)) {
    *sine = {x, 0};
    *cosine = {1, 0};
    return 0;
  }

  double remainder[2] = {x, 0};
  const int quadrant = fp::magnitude_below<0x1p17>(x) ? 0 : __libm_reduce_pio2d(remainder, x);
  const Waves waves = waves_at(quadrant, {remainder[0], remainder[1]});
  *sine = waves.sine;
  *cosine = waves.cosine;
  return waves.node;
}

VORN_EXPORT double __libm_sincosln2_k64(Pair* sine, Pair* cosine, double y) {
  return sincos_of_product<__libm_reduce_pio2ln2>(sine, cosine, ln2, y);
}

VORN_EXPORT double __libm_sincosln10_k64(Pair* sine, Pair* cosine, double y) {
  return sincos_of_product<__libm_reduce_pio2ln10>(sine, cosine, ln10, y);
}

}  // namespace vorn::trig
