// The references and regions of compound and annuity, in any format.
#pragma once

#include <cstdlib>
#include <optional>

#include "support/registry.h"

namespace vorn::test::interest {

// n k where 1 + x = 2^k and that is a whole number, for a modest n; else nothing. A sum that was
// rounded is odd, and so never a power of two.
inline std::optional<long> whole_doublings(const Real& x, const Real& n) {
  const Real base = 1 + x;
  if (x.is_zero() || !base.is_finite() || base.is_zero() || !n.is_finite()) return std::nullopt;
  if (!(scaled(1, base.exponent()) == base) || !(abs(n) < scaled(1, 24))) return std::nullopt;
  const Real doublings = n * base.exponent();
  if (!(Real(doublings.to_integer()) == doublings)) return std::nullopt;
  return doublings.to_integer();
}

// At a rate 2^k - 1 and a whole n k the factor is the power of two 2^(n k), exactly.
inline Real compound_factor(const Real& x, const Real& n) {
  if (const auto doublings = whole_doublings(x, n)) return scaled(1, *doublings);
  return compute(mpfr_exp, n * compute(mpfr_log1p, x));
}

// At a zero rate the factor is its limit, n itself, exactly. Where it lies closer to n than the
// working precision shows, n - n (n + 1) x/2 + ..., it is n with a sliver on that side.
//
// At a rate 2^k - 1 and a whole w = n k it is (1 - 2^-w)/x, whose numerator is exact for |w| up to
// some hundreds, and the quotient then exact wherever it is a number of the format: 2^-k for
// n = 1, and -1 for n = -1.
inline Real present_value(const Real& x, const Real& n) {
  if (x.is_zero()) return n;
  if (const auto doublings = whole_doublings(x, n); doublings && std::abs(*doublings) <= 320)
    return (1 - scaled(1, -*doublings)) / x;
  const Real drift = n * (n + 1) * x * Real(0.5);
  if (!drift.is_zero() && abs(drift) < scaled(abs(n), -370)) {
    const Real sliver = scaled(abs(n), -380);
    return drift > Real() ? n - sliver : n + sliver;
  }
  return -compute(mpfr_expm1, -n * compute(mpfr_log1p, x)) / x;
}

// A rate of either sign from any of the binades 2^low to 2^high, or one that close to -1.
template <class T, int low, int high>
Real any_rate(Random& random) {
  const Real size = scaled(1 + random.fraction(), random.between(low, high - 1));
  Real rate = size < 1 && random.coin() ? -size : size;
  if (size < 1 && size > scaled(1, -fp::Format<T>::fraction_bits) && random.coin()) rate = size - 1;
  return Value::rounded(rate, kind_of<T>).real();
}

// Such a rate, and so many periods that |log2 (1 + x)^n| lies between `least` and `most`.
template <class T, int low, int high, int least, int most>
Reals growing(Random& random) {
  const Real x = any_rate<T, low, high>(random);
  const Real doublings = least + (most - least) * random.fraction();
  const Real n = doublings * compute(mpfr_const_log2) / compute(mpfr_log1p, x);
  return {x, random.coin() ? n : -n};
}

// Such a rate, and so few periods that |ln (1 + x)^n| is between 2^least and 2^most.
template <class T, int low, int high, int least = -90, int most = 2>
Reals barely_growing(Random& random) {
  const Real x = any_rate<T, low, high>(random);
  const Real n =
      scaled(1 + random.fraction(), random.between(least, most - 1)) / compute(mpfr_log1p, x);
  return {x, random.coin() ? n : -n};
}

// A rate 2^k - 1 and a whole number of periods, where the factor is the power of two 2^(n k), and
// the annuity is one for a single period: -1 back, 2^-k ahead.
template <class T>
Reals power_of_two_rate(Random& random) {
  const int k = static_cast<int>(random.between(1, 20)) * (random.coin() ? 1 : -1);
  const int most = (fp::Format<T>::max_exponent - 2) / std::abs(k);
  const long n = random.coin() ? random.between(1, most) : 1;
  return {scaled(1, k) - 1, random.coin() ? n : -n};
}

// So small a rate that the annuity lies within a sliver of a power of two n, on either side.
template <class T>
Reals beside_whole_periods(Random& random) {
  const Real size = scaled(1 + random.fraction(), random.between(-100, -30));
  const Real x = Value::rounded(random.coin() ? size : -size, kind_of<T>).real();
  const Real n = scaled(1, random.between(0, 10));
  return {x, random.coin() ? n : -n};
}

inline const std::vector<Range> everyday = {uniform(-0.5, 1), uniform(-100, 100)};

// `normal` and `subnormal` count the binades that the format has below 1. `shortcut_error` is for
// growth so small that the result is taken to be 1, or n, by the exponents alone.
template <class T, int normal = -fp::Format<T>::min_exponent,
          int subnormal = normal + fp::Format<T>::digits>
std::vector<Region> regions(double shortcut_error = 0) {
  return {{everyday[0], everyday[1]},
          growing<T, -12, 4, 0, 80>,
          growing<T, -80, 8, 0, normal>,
          growing<T, -12, 4, normal - 4, subnormal + 4>,
          growing<T, 16 - normal, normal, 0, 2 * normal + 8>,
          Region(barely_growing<T, -80, 8>).allowing(shortcut_error),
          Region(barely_growing<T, 8 - normal, normal + 2>).allowing(shortcut_error),
          Region{signed_binades(0, 0.5), signed_binades(0, 1e3)}.allowing(shortcut_error),
          {all_positive(), signed_binades(0, 4)},
          Region{binades(0, scaled(1, 8 - normal)),
                 signed_binades(scaled(1, normal - 70), scaled(1, normal + 2))}
              .allowing(shortcut_error),
          power_of_two_rate<T>,
          beside_whole_periods<T>};
}

// The annuity's regions, and one where the square of the growth is still some hundredths of an ulp.
template <class T>
std::vector<Region> annuity_regions(double shortcut_error = 0) {
  std::vector<Region> all = regions<T>(shortcut_error);
  all.emplace_back(barely_growing<T, -30, 4, -62, -48>);
  return all;
}

}  // namespace vorn::test::interest
