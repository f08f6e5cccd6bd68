// The rows of the error functions' tables.
#pragma once

#include "fp/pair.h"
#include "special/gamma/polynomial.h"

namespace vorn::special::erf {

// erf on a quarter binade: c0 + c1 t + ... + c14 t^14, for t = scale |x| + offset.
struct ErfBlock {
  double scale;
  double offset;
  fp::Pair<double> c0, c1, c2;  // c2.hi has 26 bits
  double c[12];                 // c3 to c14
};

// A pair of an 80-bit value whose high part fits a double, as two doubles and one more for the
// low part: they load faster than two 80-bit values.
struct WidePair {
  double hi;
  gamma::Wide lo;
};

// erf on an interval, in t = scale |x| + offset.
struct ErflBlock {
  double offset;
  double scale;
  WidePair low[4];                     // c0 to c3, each hi with 31 bits
  gamma::MixedPolynomial<6, 16> rest;  // c4 to c25
};

// A block of a tail: c0 + c1 t + ... + c(5 + size) t^(5 + size), for t = scale |x| + offset. The
// high parts of the pairs have 26 bits.
template <int size>
struct TailBlock {
  double scale;
  double offset;
  fp::Pair<double> low[6];  // c0 to c5
  double c[size];           // c6 and up
};

// e^(r + n ln2/64) = 2^(n/64) e^r, with the step ln2/64 as hi + lo.
struct ExpStep {
  struct {
    double per_unit;  // 64/ln2
    double hi;        // 32 bits
    double lo;
  } step;
  double series[5];             // of r^2 to r^6
  fp::Pair<double> powers[64];  // 2^(j/64), hi with 26 bits
};

// A block of erfcl: (|x| + d) e^(x^2) erfc(|x|) = factor (1 + P(|x| - origin)).
struct ErfclBlock {
  long double origin;
  long double factor;  // 16 bits
  long double c[16];   // P, lowest power first
};

// A polynomial c0 + c1 t + ... of the inverse error functions, whose first three coefficients
// are pairs with short high parts. In memory the low parts come first, and the high parts last.
template <int degree, class T = double>
struct InversePiece {
  T lo[3];
  T c[degree - 2];  // c3 and up
  T hi[3];
};

// P/Q, with coefficients as pairs, lowest power first. Q starts with 1.
template <int size>
struct InverseRational {
  fp::Pair<double> p[size];
  fp::Pair<double> q[size];
};

// P/Q in doubles, lowest power first. Q starts with 1.
template <int size>
struct RationalOf {
  double p[size];
  double q[size];
};

}  // namespace vorn::special::erf
