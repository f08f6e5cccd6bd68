// The canonical form of a scaled record. Only exponents change, so no flag is raised.
#include "explog/records.h"
#include "fp/fp.h"

namespace vorn::explog {
namespace {

// normal * 2^-boost
struct Boosted {
  long double normal;
  int boost;

  int exponent() const { return fp::exponent(normal) - boost; }
};

VORN_INLINE Boosted boosted(const long double& x) {
  if (fp::biased_exponent(x) == 0) [[unlikely]]
    return {x * 0x1p256, 256};
  return {x, 0};
}

VORN_INLINE bool has_digits(const long double& x) { return fp::fields(x).significand != 0; }

}  // namespace

VORN_EXPORT void __libm_normalizel_k80(libm_k80_scaled* record) {
  if (!has_digits(record->hi) || !fp::is_finite(record->hi)) return;

  const Boosted hi = boosted(record->hi);
  record->hi = fp::with_exponent(hi.normal, 0);
  record->exponent += hi.exponent();
  if (!has_digits(record->lo)) return;

  constexpr int negligible_gap = 256;
  const Boosted lo = boosted(record->lo);
  const int gap = hi.exponent() - lo.exponent();
  record->lo = gap < negligible_gap ? fp::with_exponent(lo.normal, -gap) : 0;
}

}  // namespace vorn::explog
