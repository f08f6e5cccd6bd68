// The kernels of sinh and cosh in the 80-bit format: the pairs of extended.h, left unrounded and
// unscaled. The argument may reach 2^22, so the reduction takes the more precise step.
#include "explog/hyperbolic/extended.h"
#include "explog/hyperbolic/kernels.h"

namespace vorn::explog::hyperbolic::extended {
namespace {

constexpr long double kernel_limit = 0x1p22L;
constexpr long double infinity = fp::infinity<long double>;

// sign * combine(e^|x|, e^-|x|) / 2
template <auto combine>
VORN_INLINE int store_from_table(libm_k80_pair* out, const long double& x, double sign) {
  const Expansion e = expand(precise_ln2_by_256, fp::abs(x));
  if (fp::magnitude_below<falling_negligible>(x))
    *out = times(combine(aligned(exponentials(e))), sign);
  else
    *out = times(rising_alone(e), sign);
  return e.m - 1;
}

}  // namespace

VORN_EXPORT long double __libm_sinhl_k80(libm_k80_pair* out, long double x) {
  if (fp::magnitude_in<table_start, kernel_limit>(x)) [[likely]]
    return store_from_table<difference<long double>>(out, x, sign_of(x));

  if (!fp::magnitude_below<table_start>(x)) {
    *out = {fp::is_finite(x) ? fp::copy_sign(infinity, x) : x, 0};
    return fp::is_finite(x) ? infinity : x * x;
  }
  if (fp::magnitude_below<long_series_start>(x))
    *out = {x, fp::magnitude_below<tiny>(x) ? 0 : sinh_excess(x)};
  else
    *out = sinh_by_long_series(x);
  return 0;
}

VORN_EXPORT long double __libm_coshl_k80(libm_k80_pair* out, long double x) {
  if (fp::magnitude_in<table_start, kernel_limit>(x)) [[likely]]
    return store_from_table<sum<long double>>(out, x, 1);

  if (!fp::magnitude_below<table_start>(x)) {
    *out = {fp::is_finite(x) ? infinity : x * x, 0};
    return out->hi;
  }
  if (fp::magnitude_below<long_series_start>(x))
    *out = {1, fp::magnitude_below<tiny>(x) ? 0 : cosh_excess(x)};
  else
    *out = cosh_by_long_series(x);
  return 0;
}

}  // namespace vorn::explog::hyperbolic::extended
