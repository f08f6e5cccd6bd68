// The sine and the cosine of the phase x + n * pi/4, as the asymptotic forms of the Bessel
// functions need them. The offset only moves the count of octants, so the phase itself is never
// rounded.
//
// With m = n for a positive x and -n for a negative one, |x| + m * pi/4 = q * pi/2 + r. Both
// polynomials are evaluated at r, and q orders them and gives them their signs.
#include "trig/kernels/kernels.h"
#include "trig/reduction/octants.h"
#include "trig/reduction/quadrants.h"
#include "trig/reduction/reduction.h"

namespace vorn::trig {
namespace {

constexpr double quarter_pi = 0x1.921fb54442d18p-1;
constexpr long double extended_quarter_pi = 0x1.921fb54442d1846ap-1L;
constexpr double pieces_below_2p29[] = {0x1.921fb4p-1, 0x1.4442dp-25, 0x1.846988p-49,
                                        0x1.8cc51701b839ap-73};

// m, modulo a whole turn.
VORN_INLINE int folded(int offset, bool negative) {
  return (negative ? -(offset & 7) : offset) & 7;
}

// As in reduction.h, the counts below are of octants, and are rounded up to even by their reader.

// An a that lies in its first octant, or in its second if the offset is odd.
template <class T>
VORN_INLINE Reduced<T> reduce_small(T a, int offset, T octant) {
  return {offset, offset % 2 ? a - octant : a};
}

// An a of that many whole octants. The products with all but the last piece of pi/4 are exact.
template <class T, std::size_t size>
VORN_INLINE Reduced<T> reduce_by_pieces(T a, int offset, int whole, const T (&pieces)[size]) {
  const int count = whole + offset;
  const T n = whole + count % 2;
#pragma GCC unroll 4
  for (const T piece : pieces) a -= n * piece;
  return {count, a};
}

template <std::size_t size>
VORN_INLINE Reduced<double> reduce_by_pieces(double a, int offset, const double (&pieces)[size]) {
  return reduce_by_pieces(a, offset, static_cast<int>(a * double_radian_octant.reciprocal), pieces);
}

template <class T>
VORN_INLINE Reduced<T> in_radians(const Reduced<fp::Pair<T>>& octants, T octant) {
  return {octants.count, (octants.remainder.hi + octants.remainder.lo) * octant};
}

VORN_INLINE Reduced<double> reduce_for_float(double a, int offset) {
  static constexpr double pieces_below_2p17[] = {0x1.921fb5444p-1, 0x1.68c234c4p-40,
                                                 0x1.8cc51701b839ap-73};
  if (!fp::magnitude_below<0x1p29>(a)) {
    double remainder;
    const int count = __libm_reduce_pi04d(&remainder, offset, a);
    return {count, remainder};
  }
  if (a <= quarter_pi || (a < 0x1.90001p0 && offset % 2))
    return reduce_small(a, offset, quarter_pi);
  if (a < 0x1p17) return reduce_by_pieces(a, offset, pieces_below_2p17);
  return reduce_by_pieces(a, offset, pieces_below_2p29);
}

VORN_INLINE Reduced<double> reduce(double a, int offset) {
  if (!fp::magnitude_below<0x1p29>(a))
    return in_radians(count_octants(four_over_pi_by_25, a, offset), quarter_pi);
  if (a < quarter_pi) return reduce_small(a, offset, quarter_pi);
  return reduce_by_pieces(a, offset, pieces_below_2p29);
}

// Of |x|.
VORN_INLINE Reduced<long double> reduce(const long double& x, int offset) {
  constexpr long double four_over_pi = 0x1.45f306dc9c882a54p0L;
  static constexpr long double pieces[] = {0x1.921fb5p-1L, 0x1.110b46p-27L,
                                           0x1.1a62633145c06e0ep-55L};
  if (!fp::magnitude_below<0x1p30>(x)) {
    constexpr int origin = extended_radian_octant.chunk_origin;
    return in_radians(count_octants<origin>(four_over_pi_by_31, x, offset), extended_quarter_pi);
  }
  const long double a = fp::abs(x);
  if (fp::magnitude_below<extended_quarter_pi>(x))
    return reduce_small(a, offset, extended_quarter_pi);
  return reduce_by_pieces(a, offset, static_cast<int>(whole_part(a * four_over_pi)), pieces);
}

// Turns the sine and the cosine of r into those of the phase, without a branch.
template <class T>
VORN_INLINE void deliver(T* sine, T* cosine, int count, bool negative, T sin_r, T cos_r) {
  const unsigned quadrant = ((count & 7) + 1) / 2;
  T* const places[] = {sine, cosine};
  const double signs[] = {fp::negate_if(negative != ((quadrant & 2) != 0), 1.0),
                          fp::negate_if(((quadrant + 1) & 2) != 0, 1.0)};
  const unsigned odd = quadrant % 2;
  *places[odd] = sin_r * signs[odd];
  *places[1 - odd] = cos_r * signs[1 - odd];
}

// For polynomials S and C with sin r = r + r^3 * S(r^2) and cos r = 1 + r^2 * C(r^2).
template <class T, std::size_t size>
VORN_INLINE void evaluate(T* sine, T* cosine, Reduced<T> phase, bool negative,
                          const T (&sin_fit)[size], const T (&cos_fit)[size]) {
  const T r = phase.remainder;
  const T r2 = r * r;
  deliver(sine, cosine, phase.count, negative, r + (fp::horner(r2, sin_fit) * r2) * r,
          1 + fp::horner(r2, cos_fit) * r2);
}

}  // namespace

VORN_EXPORT void __libm_sincos_k32(double* sine, double* cosine, int octant_offset, double x) {
  static constexpr double sin_fit[] = {-0x1.555555555516dp-3, 0x1.1111110fd4208p-7,
                                       -0x1.a019fd9bd0882p-13, 0x1.71d9aa585bfc4p-19,
                                       -0x1.aa2880297fc43p-26};
  static constexpr double cos_fit[] = {-0x1.fffffffffe6a2p-2, 0x1.5555555150951p-5,
                                       -0x1.6c16bae710ff8p-10, 0x1.a01299942ab00p-16,
                                       -0x1.247507b5ee59ep-22};
  const bool negative = fp::sign_bit(x);
  const auto [count, r] = reduce_for_float(fp::abs(x), folded(octant_offset, negative));

  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double sin_r = ((fp::horner_strided<1, 2>(r4, sin_fit) * r4) * r + r) +
                       (fp::horner_strided<0, 2>(r4, sin_fit) * r2) * r;
  const double cos_r =
      (fp::horner_strided<1, 2>(r4, cos_fit) * r4 + 1) + fp::horner_strided<0, 2>(r4, cos_fit) * r2;
  deliver(sine, cosine, count, negative, sin_r, cos_r);
}

VORN_EXPORT void __libm_sincos_pi4(double* sine, double* cosine, int octant_offset, double x) {
  static constexpr double sin_fit[] = {
      -0x1.5555555555555p-3,  0x1.111111111110ep-7,  -0x1.a01a01a01915fp-13, 0x1.71de3a53a27f6p-19,
      -0x1.ae645308bdc2fp-26, 0x1.6120cfaf56008p-33, -0x1.aabfa81f82b1cp-41};
  static constexpr double cos_fit[] = {-0x1p-1,
                                       0x1.5555555555555p-5,
                                       -0x1.6c16c16c16967p-10,
                                       0x1.a01a019f4ec90p-16,
                                       -0x1.27e4fa17f65f6p-22,
                                       0x1.1eeb69037ab78p-29,
                                       -0x1.907db46cc5e98p-37};
  const bool negative = fp::sign_bit(x);
  evaluate(sine, cosine, reduce(fp::abs(x), folded(octant_offset, negative)), negative, sin_fit,
           cos_fit);
}

VORN_EXPORT void __libm_sincos_pi4l(long double* sine, long double* cosine, int octant_offset,
                                    long double x) {
  static constexpr long double sin_fit[] = {-0x1.5555555555555556p-3L,  0x1.11111111111111acp-7L,
                                            -0x1.a01a01a01a02653cp-13L, 0x1.71de3a556cb051ep-19L,
                                            -0x1.ae64567e94541d0cp-26L, 0x1.61245f6ad895f34ep-33L,
                                            -0x1.ae7bc9394b99aa1p-41L,  0x1.91f9a3d2b22e0032p-49L};
  static constexpr long double cos_fit[] = {-0x1p-1L,
                                            0x1.5555555555555554p-5L,
                                            -0x1.6c16c16c16c1647cp-10L,
                                            0x1.a01a01a019d065dp-16L,
                                            -0x1.27e4fb771268560ap-22L,
                                            0x1.1eed8deaebdb405ep-29L,
                                            -0x1.9394b9156676e6cap-37L,
                                            0x1.ab77d559deb8bb78p-45L};
  const bool negative = x < 0;
  evaluate(sine, cosine, reduce(x, folded(octant_offset, negative)), negative, sin_fit, cos_fit);
}

}  // namespace vorn::trig
