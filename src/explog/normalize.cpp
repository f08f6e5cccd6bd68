// The canonical form of a scaled record. Only exponents change, so no flag is raised.
//
// Where neither part is subnormal, the new fields are set on the stored words with integers: the
// x87 would take far longer to load each part, store it again to read its fields, and load the
// rewritten encoding.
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

constexpr int negligible_gap = 256;

// Where a part is subnormal, it is scaled up by arithmetic first.
VORN_RARE void normalise_with_boost(libm_k80_scaled* record) {
  const Boosted hi = boosted(record->hi);
  record->hi = fp::with_exponent(hi.normal, 0);
  record->exponent += hi.exponent();
  if (!has_digits(record->lo)) return;

  const Boosted lo = boosted(record->lo);
  const int gap = hi.exponent() - lo.exponent();
  record->lo = gap < negligible_gap ? fp::with_exponent(lo.normal, -gap) : 0;
}

// The encoding that with_exponent(x, n) gives for x with these fields: the integer bit set, and
// the field of 2^n, cut to 16 bits, joined to the sign.
VORN_INLINE void set_exponent(fp::ExtendedFields& x, int n) {
  constexpr uint16_t sign = 0x8000;
  x.significand |= uint64_t{1} << 63;
  x.sign_exponent = static_cast<uint16_t>((x.sign_exponent & sign) |
                                          static_cast<uint16_t>(n + fp::Format<long double>::bias));
}

}  // namespace

VORN_EXPORT void __libm_normalizel_k80(libm_k80_scaled* record) {
  if (!has_digits(record->hi) || !fp::is_finite(record->hi)) return;
  const bool lo_has_digits = has_digits(record->lo);
  if (fp::biased_exponent(record->hi) == 0 ||
      (lo_has_digits && fp::biased_exponent(record->lo) == 0)) [[unlikely]] {
    normalise_with_boost(record);
    return;
  }

  const int hi_exponent = fp::exponent(record->hi);
  const int lo_exponent = fp::exponent(record->lo);
  auto& hi = reinterpret_cast<fp::ExtendedFields&>(record->hi);
  auto& lo = reinterpret_cast<fp::ExtendedFields&>(record->lo);
  set_exponent(hi, 0);
  record->exponent += hi_exponent;
  if (!lo_has_digits) return;

  const int gap = hi_exponent - lo_exponent;
  if (gap < negligible_gap) {
    set_exponent(lo, -gap);
  } else {
    lo.significand = 0;
    lo.sign_exponent = 0;
  }
}

}  // namespace vorn::explog
