#include "exact/formats.h"

namespace vorn::test {
namespace {

template <class T>
Function fabs_row(const std::string& variants) {
  return {.name = name_in<T>("fabs"),
          .signature = signature<T(T)>(),
          .variants = variants,
          .reference = mpfr_abs,
          .regions = {all_finite(), subnormals_and_beyond<T>()}};
}

template <class T>
Function binary(const std::string& name, const std::string& variants, Reference reference) {
  const Range huge = signed_binades(fp::max_finite<T> / 4, fp::max_finite<T>);
  const Range tiny = subnormals_and_beyond<T>();
  return {.name = name_in<T>(name),
          .signature = signature<T(T, T)>(),
          .variants = variants,
          .reference = reference,
          .regions = {{uniform(-10, 10), uniform(-10, 10)},
                      {all_finite(), all_finite()},
                      {integers(-3, 3), integers(-3, 3)},
                      {huge, huge},
                      {huge, tiny},
                      {tiny, huge},
                      {tiny, tiny}},
          .samples = 500};
}

Real with_sign_of(const Real& x, const Real& y) { return y.sign_bit() ? -abs(x) : abs(x); }

Real larger_magnitude(const Real& x, const Real& y) {
  return abs(x) == abs(y) ? std::max(x, y) : abs(x) > abs(y) ? x : y;
}

Real smaller_magnitude(const Real& x, const Real& y) {
  return abs(x) == abs(y) ? std::min(x, y) : abs(x) < abs(y) ? x : y;
}

const Rows rows = {
    fabs_row<double>("ex bwr"),
    fabs_row<float>("ex bwr"),
    fabs_row<long double>("ex __libm_fp_absolute_val_x87"),
    binary<double>("copysign", "ex e7 bwr", with_sign_of),
    binary<float>("copysign", "ex e7 bwr", with_sign_of),
    binary<long double>("copysign", "", with_sign_of),
    binary<double>("fmax", "ex e7 bwr", mpfr_max),
    binary<float>("fmax", "ex e7 bwr", mpfr_max),
    binary<long double>("fmax", "", mpfr_max),
    binary<double>("fmin", "ex e7 bwr", mpfr_min),
    binary<float>("fmin", "ex e7 bwr", mpfr_min),
    binary<long double>("fmin", "", mpfr_min),
    binary<double>("fdim", "ex e7 bwr", mpfr_dim),
    binary<float>("fdim", "ex e7 bwr", mpfr_dim),
    binary<long double>("fdim", "", mpfr_dim),
    binary<double>("maxmag", "ex l9", larger_magnitude),
    binary<float>("maxmag", "ex l9", larger_magnitude),
    binary<double>("minmag", "ex l9", smaller_magnitude),
    binary<float>("minmag", "ex l9", smaller_magnitude),
};

}  // namespace
}  // namespace vorn::test
