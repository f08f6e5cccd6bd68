/*
 * Builds the test rows of fmod, remainder and remquo for three formats, with MPFR as reference.
 * One template makes them all from a name, variants, a signature and a reference. Its regions run
 * from small operands to a huge x over a tiny y, where the quotient has far more bits than the
 * format.
 */
#include <cstdlib>

#include "exact/formats.h"

namespace vorn::test {
namespace {

// An odd multiple of half of y: the ties of remainder, at every distance from y.
template <class T>
Reals at_a_tie(Random& random) {
  constexpr int digits = fp::Format<T>::digits;
  const Real y = scaled(random.between(1, 1 << 20), static_cast<int>(random.between(-40, 40)));
  // y has at most 20 significant bits and the odd number at most digits - 21, so their product is
  // exact in T. With a scale of 0, y = 3 and the odd number 5 give x = 7.5, halfway between 2y and
  // 3y.
  const Real half_multiple = scaled(2 * random.between(0, (int64_t{1} << (digits - 22)) - 1) + 1,
                                    static_cast<int>(random.between(-1, 60)));
  return {(random.coin() ? y : -y) * half_multiple / 2, random.coin() ? y : -y};
}

Reals remquo_of(const Reals& x) {
  Real r;
  long quotient = 0;
  mpfr_remquo(r.get(), &quotient, x[0].get(), x[1].get(), MPFR_RNDN);
  // The magnitude is cut to 31 bits before the sign goes back on, so the result fits an int. For 7
  // and 2 the quotient 3.5 ties to 4 and r is -1. Where r is a NaN there is no quotient, and 0
  // stands in.
  const long low_bits = std::labs(quotient) % (1L << 31);
  return {r, r.is_nan() ? 0 : quotient < 0 ? -low_bits : low_bits};
}

// Signature is given apart from T because remquo also takes an int*, through which it returns the
// second value of remquo_of.
template <class T, class Signature>
Function remainder_row(const std::string& name, const std::string& variants, Reference reference) {
  const Range huge = signed_binades(fp::max_finite<T> / 4, fp::max_finite<T>);
  const Range tiny = subnormals_and_beyond<T>();
  return {.name = name_in<T>(name),
          .signature = signature<Signature>(),
          .variants = variants,
          .reference = reference,
          .regions = {{uniform(-1000, 1000), uniform(0.5, 10)},
                      {all_finite(), all_finite()},
                      {integers(-100, 100), integers(-8, 8)},
                      at_a_tie<T>,
                      {signed_binades(1, 0x1p80), signed_binades(0x1p-40, 1)},
                      {huge, tiny},
                      {all_finite(), tiny},
                      {tiny, tiny},
                      {huge, huge}},
          .timed = {uniform(-1000, 1000), uniform(0.5, 10)},
          .samples = 600};
}

using Long = long double;

const Rows rows = {
    remainder_row<double, double(double, double)>("fmod", "ex e7 bwr", mpfr_fmod),
    remainder_row<float, float(float, float)>("fmod", "ex e7 bwr", mpfr_fmod),
    remainder_row<Long, Long(Long, Long)>("fmod", "", mpfr_fmod),
    remainder_row<double, double(double, double)>("remainder", "ex e7 bwr", mpfr_remainder),
    remainder_row<float, float(float, float)>("remainder", "ex e7 bwr", mpfr_remainder),
    remainder_row<Long, Long(Long, Long)>("remainder", "", mpfr_remainder),
    remainder_row<double, double(double, double, int*)>("remquo", "ex bwr", remquo_of),
    remainder_row<float, float(float, float, int*)>("remquo", "ex bwr", remquo_of),
    remainder_row<Long, Long(Long, Long, int*)>("remquo", "", remquo_of),
};

}  // namespace
}  // namespace vorn::test
