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

// Bit operations, which keep a signalling NaN as it is and raise nothing.
const std::vector<Exception> bit_operation = {
    {Property::nans, "", "a bit operation keeps a signalling NaN and raises nothing"}};

// The long double sign operations set or clear the sign bit of any encoding, as they do a NaN's.
const std::vector<Exception> extended_bit_operation = {
    bit_operation[0],
    {Property::invalid_operands, "",
     "a sign operation changes the sign bit of any encoding alone"}};

// C takes a quiet NaN for missing data, and returns the other argument.
const std::vector<Exception> missing_data = {
    {Property::nans, "", "C returns the other argument where one is a NaN"}};

// These forms return a NaN argument as they find it, a signalling one too, without a flag.
const std::vector<Exception> nan_returned = {
    {Property::nans, "ex bwr", "a NaN argument is returned as it is, without a flag"}};

// The magnitudes are compared by ordered comparisons, which raise invalid for a quiet NaN too, and
// a NaN gives the other argument.
const std::vector<Exception> compared_magnitudes = {
    {Property::nans, "",
     "ordered comparisons raise invalid for any NaN; a NaN gives the other argument"}};

const Rows rows = {
    with_exceptions(fabs_row<double>("ex bwr"), bit_operation),
    with_exceptions(fabs_row<float>("ex bwr"), bit_operation),
    with_exceptions(fabs_row<long double>("ex __libm_fp_absolute_val_x87"), extended_bit_operation),
    with_exceptions(binary<double>("copysign", "ex e7 bwr", with_sign_of), bit_operation),
    with_exceptions(binary<float>("copysign", "ex e7 bwr", with_sign_of), bit_operation),
    with_exceptions(binary<long double>("copysign", "", with_sign_of), extended_bit_operation),
    with_exceptions(binary<double>("fmax", "ex e7 bwr", mpfr_max), missing_data),
    with_exceptions(binary<float>("fmax", "ex e7 bwr", mpfr_max), missing_data),
    with_exceptions(binary<long double>("fmax", "", mpfr_max), missing_data),
    with_exceptions(binary<double>("fmin", "ex e7 bwr", mpfr_min), missing_data),
    with_exceptions(binary<float>("fmin", "ex e7 bwr", mpfr_min), missing_data),
    with_exceptions(binary<long double>("fmin", "", mpfr_min), missing_data),
    with_exceptions(binary<double>("fdim", "ex e7 bwr", mpfr_dim), nan_returned),
    with_exceptions(binary<float>("fdim", "ex e7 bwr", mpfr_dim), nan_returned),
    binary<long double>("fdim", "", mpfr_dim),
    with_exceptions(binary<double>("maxmag", "ex l9", larger_magnitude), compared_magnitudes),
    with_exceptions(binary<float>("maxmag", "ex l9", larger_magnitude), compared_magnitudes),
    with_exceptions(binary<double>("minmag", "ex l9", smaller_magnitude), compared_magnitudes),
    with_exceptions(binary<float>("minmag", "ex l9", smaller_magnitude), compared_magnitudes),
};

}  // namespace
}  // namespace vorn::test
