// Arguments beside the powers of two at which the arctangents and arcsines change their method.
#pragma once

#include <array>

#include "support/registry.h"

namespace vorn::test {

// x on either side of +-2^e, for one of the `exponents`, from its neighbours to a sixteenth away.
template <class T, int... exponents>
Reals beside_powers_of_two(Random& random) {
  constexpr std::array<int, sizeof...(exponents)> chosen = {exponents...};
  const Real point = scaled(1, chosen[random.between(0, chosen.size() - 1)]);
  return {beside(random.coin() ? point : -point).draw(random, kind_of<T>)};
}

// (y, x) in any quadrant whose quotient |y/x| lies on either side of 2^e, for one of the
// `exponents`, with x of moderate size: the fast forms choose their range by that quotient.
template <class T, int... exponents>
Reals quotient_beside_powers_of_two(Random& random) {
  const Real ratio = beside_powers_of_two<T, exponents...>(random)[0];
  const Real x = signed_binades(0x1p-30, 0x1p30).draw(random, kind_of<T>);
  return {ratio * x, x};
}

// Pairs whose quotient of magnitudes lies within a sixteenth of `cut`, on either side and evenly
// over that band, with either sign in each part; the quotient's part comes first, or second for a
// complex value's (re, im). Where the error peaks all across the band below a cut, this meets it
// more often than `beside`, which crowds the draws at the cut itself.
inline Region quotient_across(const Real& cut, Region::Order order = Region::Order::smaller_first) {
  const Range band = signed_binades(cut * 15 / 16, cut * 17 / 16);
  return Region({signed_binades(0x1p-30, 0x1p30), band}).as_ratio(order);
}

// Pairs whose quotient of magnitudes is exactly 2^-e for an e from `least` to `most`, ordered as
// in `quotient_across`: an angle just inside an exact power of two, whose side only a result
// correct far beyond its last place can tell in the directed roundings.
inline Region exact_power_quotients(int least, int most,
                                    Region::Order order = Region::Order::smaller_first) {
  const Range power = signed_powers_of_two(scaled(1, -most), scaled(1, -least));
  return Region({signed_binades(0x1p-30, 0x1p30), power}).as_ratio(order);
}

}  // namespace vorn::test
