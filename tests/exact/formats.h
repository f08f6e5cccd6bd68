// For rows that are written once for float, double and long double.
#pragma once

#include <algorithm>

#include "support/registry.h"

namespace vorn::test {

template <class T>
std::string name_in(const std::string& stem) {
  return stem + (fp::Extended<T> ? "l" : std::same_as<T, float> ? "f" : "");
}

template <class T>
Range subnormals_and_beyond() {
  return signed_binades(0, 4 * fp::min_normal<T>);
}

// For forms that take a NaN by its bits alone, and return a signalling one as they find it.
inline std::vector<Exception> nan_kept(const std::string& variants) {
  return {{Property::nans, variants, "a signalling NaN is returned as it is, without a flag"}};
}

}  // namespace vorn::test
