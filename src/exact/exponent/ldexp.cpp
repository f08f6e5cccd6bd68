// ldexp, scalbn and scalbln: x * 2^n for an integer n. They differ in the width of n and in the
// name under which they report.
#include <vorn/exact.h>

#include "exact/exponent/scale.h"
#include "exact/helpers.h"
#include "frame/report.h"

namespace vorn::exact {
namespace {

constexpr RangeErrors as_ldexp = {Error::ldexp_overflow, Error::ldexp_underflow};
constexpr RangeErrors as_scalbn = {Error::scalbn_overflow, Error::scalbn_underflow};
constexpr RangeErrors as_scalbln = {Error::scalbln_overflow, Error::scalbln_underflow};

// A template argument, so that each combination in use gets its own ldexp_rare, with its choices
// settled at compile time.
struct Policy {
  Nans nans = Nans::quieted;
  ZeroTest zero_test = ZeroTest::bits;
  bool flags_every_report = false;  // a reported underflow raises its flags even if it is exact
};

constexpr Policy baseline = {};
constexpr Policy keeping_nans = {.nans = Nans::kept};
constexpr Policy comparing = {.zero_test = ZeroTest::comparison, .flags_every_report = true};

// Handles whatever scales_plainly refuses: a zero, subnormal, infinite or NaN x, or a result
// outside the normal range.
template <Policy policy, class T>
[[gnu::noinline]] T ldexp_rare(T x, int64_t n, RangeErrors errors) {
  if constexpr (fp::Extended<T>) {
    // The multiplication that ends scale rounds to the x87's current precision, so an 80-bit
    // result needs the extended mode. The call starts this function again in that mode, where the
    // test lets it through.
    if (!fp::holds<fp::Mode::extended>())
      return fp::call_in<fp::Mode::extended>(ldexp_rare<policy, T>, x, n, errors);
  }
  // This has to come before scale, which requires a finite, non-zero x. The count plays no part
  // here.
  if (!fp::is_finite(x) || is_zero<policy.zero_test>(x)) return pass_on<policy.nans>(x);

  const auto [y, range] = scale(x, n);
  if (range == Range::excessive) return report(errors.overflow, y, x);
  if (range == Range::vanishing) return report(errors.underflow, y, x);

  // A normal number becomes subnormal without a report; a subnormal that shrinks further has one.
  if (n >= 0 || !fp::is_subnormal(x)) return y;
  // An exact subnormal product raises no underflow by itself. The double 2^-1073 with n = -1 gives
  // 2^-1074 exactly, yet is reported, and this policy wants the flags as well.
  if (policy.flags_every_report) fp::raise_underflow<T>();
  return report(errors.underflow, y, x);
}

template <RangeErrors errors, Policy policy = baseline, class T>
VORN_INLINE T times_power_of_two(const T& x, int64_t n) {
  // Both exponents are normal on this path, so the result is exact and needs no flag or report: 3
  // = 1.5 * 2^1 with n = 2 has its field raised from 1024 to 1026, which is 12.
  if (scales_plainly(x, n)) [[likely]]
    return scale_plainly(x, n);
  // The error pair turns from a template argument into an ordinary one here, so the three function
  // families share one ldexp_rare for each type and policy.
  return ldexp_rare<policy>(x, n, errors);
}

}  // namespace

VORN_EXPORT double __libm_ldexp_ex(double x, int n) { return times_power_of_two<as_ldexp>(x, n); }
VORN_ALIAS(__bwr_ldexp, __libm_ldexp_ex);
VORN_EXPORT double __libm_ldexp_e7(double x, int n) {
  return times_power_of_two<as_ldexp, comparing>(x, n);
}
VORN_EXPORT float __libm_ldexpf_ex(float x, int n) { return times_power_of_two<as_ldexp>(x, n); }
VORN_ALIAS(__bwr_ldexpf, __libm_ldexpf_ex);
VORN_EXPORT long double ldexpl(long double x, int n) { return times_power_of_two<as_ldexp>(x, n); }

VORN_EXPORT double __libm_scalbn_ex(double x, int n) { return times_power_of_two<as_scalbn>(x, n); }
VORN_ALIAS(__bwr_scalbn, __libm_scalbn_ex);
VORN_EXPORT double __libm_scalbn_e7(double x, int n) {
  return times_power_of_two<as_scalbn, comparing>(x, n);
}
VORN_EXPORT float __libm_scalbnf_ex(float x, int n) { return times_power_of_two<as_scalbn>(x, n); }
VORN_ALIAS(__bwr_scalbnf, __libm_scalbnf_ex);
VORN_EXPORT long double scalbnl(long double x, int n) {
  // NaNs take the other policy here than in ldexpl, which uses the baseline.
  return times_power_of_two<as_scalbn, keeping_nans>(x, n);
}

VORN_EXPORT double __libm_scalbln_ex(double x, long n) {
  // The count must stay wide up to the clamp in scale. Cut to 32 bits, n = 2^32 would become 0 and
  // return x instead of overflowing.
  return times_power_of_two<as_scalbln>(x, n);
}
VORN_ALIAS(__bwr_scalbln, __libm_scalbln_ex);
VORN_EXPORT double __libm_scalbln_e7(double x, long n) {
  return times_power_of_two<as_scalbln, comparing>(x, n);
}
VORN_EXPORT float __libm_scalblnf_ex(float x, long n) {
  return times_power_of_two<as_scalbln>(x, n);
}
VORN_ALIAS(__bwr_scalblnf, __libm_scalblnf_ex);
VORN_EXPORT long double scalblnl(long double x, long n) {
  return times_power_of_two<as_scalbln, keeping_nans>(x, n);
}

// Scales without reporting and without switching the x87's precision, so the caller's mode governs
// the rounding of a subnormal result. x must be finite, as scale requires; zero is the one
// exception handled here.
VORN_EXPORT long double __libm_internal_ldexpl(long double x, int n) {
  if (scales_plainly(x, n)) [[likely]]
    return scale_plainly(x, n);
  return fp::is_zero(x) ? x : scale(x, n).value;
}

}  // namespace vorn::exact
