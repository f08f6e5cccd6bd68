// The kernels of sinh and cosh in double: the pairs of by128ths.h, left unrounded and unscaled.
#include "explog/hyperbolic/by128ths.h"
#include "explog/hyperbolic/kernels.h"

namespace vorn::explog::hyperbolic::by128ths {
namespace {

constexpr double kernel_limit = 0x1p22;

// sign * combine(e^|x|, e^-|x|) / 2
template <auto combine>
VORN_INLINE int store_from_table(libm_k64_pair* out, double x, double sign) {
  if (fp::magnitude_below<falling_negligible>(x)) {
    const auto e = exponentials<Head::truncated>(fp::abs(x));
    *out = times(combine(aligned(e)), sign);
    // The result is out * 2^(returned value). The -1 is the division by 2, so the pair itself is
    // never halved.
    return e.m - 1;
  }
  // Here e^-|x| no longer counts, so combine is not needed. At 2^22, m is about 6.05 million,
  // beyond a double's exponent, hence the separate int.
  const auto [value, m, steps] = exp_unscaled(fp::abs(x));
  *out = times(value, sign);
  return m - 1;
}

}  // namespace

VORN_EXPORT int __libm_sinh_k64(libm_k64_pair* out, double x) {
  if (fp::magnitude_in<sinh_series_end, kernel_limit>(x)) [[likely]]
    return store_from_table<difference<double>>(out, x, sign_of(x));

  // The pair is the value itself here, so the exponent returned is 0. NaN fails both range tests
  // and reaches the last branch, as does a finite |x| from 2^22 on, which yields infinity.
  if (fp::magnitude_below<sinh_series_end>(x))
    *out = {x, fp::magnitude_below<tiny>(x) ? 0 : sinh_excess(x)};
  else
    *out = {fp::is_nan(x) ? x : fp::copy_sign(fp::infinity<double>, x), 0};
  return 0;
}

VORN_EXPORT int __libm_cosh_k64(libm_k64_pair* out, double x) {
  if (fp::magnitude_in<cosh_series_end, kernel_limit>(x)) [[likely]]
    return store_from_table<sum<double>>(out, x, 1);

  // cosh is even, so x gives no sign to the infinity. x * x turns a signalling NaN into a quiet
  // one.
  if (fp::magnitude_below<cosh_series_end>(x))
    *out = {1, fp::magnitude_below<tiny>(x) ? 0 : cosh_excess(x)};
  else
    *out = {fp::is_nan(x) ? x * x : fp::infinity<double>, 0};
  return 0;
}

}  // namespace vorn::explog::hyperbolic::by128ths
