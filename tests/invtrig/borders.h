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

}  // namespace vorn::test
