// The rows of the error functions' tables.
#pragma once

#include "fp/pair.h"

namespace vorn::erfs {

// erf on a quarter binade: c0 + c1 t + ... + c14 t^14, for t = scale |x| + offset.
struct ErfBlock {
  double scale;
  double offset;
  fp::Pair<double> c0, c1, c2;  // c2.hi has 26 bits
  double c[12];                 // c3 to c14
};

// erf on an interval, in t = scale |x| + offset.
struct ErflBlock {
  double offset;
  double scale;
  fp::Pair<long double> low[4];  // c0 to c3, each hi with 31 bits
  long double c[22];             // c4 to c25
};

}  // namespace vorn::erfs
