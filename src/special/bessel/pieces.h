// The shapes of the Bessel functions' tables.
#pragma once

#include <cstddef>

namespace vorn::special::bessel {

// value + t * P(t) / (1 + t * Q(t)), with the coefficients from the lowest power up.
template <std::size_t numerator, std::size_t denominator>
struct Rational {
  long double value;
  long double p[numerator];
  long double q[denominator];
};

// The asymptotic form's P and Q/u, in powers of u^2, where u = 36/x.
struct Auxiliary {
  long double p[10];
  long double q[10];
};

// f(centre + t) for the float functions, with the coefficients from the lowest power up.
template <std::size_t size>
struct FloatPiece {
  double c[size];
  double centre;
};

// The asymptotic form's P and Q/u, in powers of u^2, where u = 16/x.
struct FloatAuxiliary {
  double p[6];
  double q[6];
};

}  // namespace vorn::special::bessel
