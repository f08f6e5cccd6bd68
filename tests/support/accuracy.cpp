/*
 * Compares computed results with high-precision references. ulp_error judges one value, error_of
 * reduces all outputs of a call to the worst error, and leaves_unit_interval makes a separate
 * check that an error bound cannot replace. Failures that no bound may excuse are reported as
 * infinity.
 */
#include "support/accuracy.h"

#include <algorithm>

namespace vorn::test {
namespace {

constexpr double wrong = fp::infinity<double>;

bool is_rounded_once(const Value& value, const Real& exact, Rounding direction) {
  if (exact.is_nan()) return value.is_nan();
  return value == Value::rounded(exact, value.kind, direction);
}

}  // namespace

double ulp_error(const Value& value, const Real& exact, const Real& scale) {
  const Real got = value.real();
  if (got.is_nan() || exact.is_nan()) return got.is_nan() == exact.is_nan() ? 0 : wrong;
  if (value.kind.is_integer() || exact.is_infinite()) return got == exact ? 0 : wrong;

  // A finite exact value may round to infinity. Both sides are clamped to the power of two where
  // overflow begins, so that such a result gets a finite error.
  const Real limit = scaled(1, value.kind.max_exponent() + 1);
  // The lower clamp gives zero and subnormals the fixed spacing of the smallest normal binade; the
  // upper one stops a huge value from widening the ulp.
  const Real size = std::clamp(std::max(abs(exact), scale), scaled(1, value.kind.min_exponent()),
                               scaled(limit, -1));
  const Real error = abs(std::clamp(got, -limit, limit) - std::clamp(exact, -limit, limit));
  // Divides by the ulp of size: with 53 digits and exponent 0, the error is multiplied by 2^52.
  return static_cast<double>(scaled(error, value.kind.digits - 1 - size.exponent()));
}

// The bound only selects the kind of check, and the caller compares the result with it. Only
// correctly_rounded uses the direction, and gives 0 or infinity.
double error_of(const Function& function, const Values& inputs, const Values& outputs,
                const Reals& exact, Rounding direction, double bound) {
  if (function.zero_by_convention && function.zero_by_convention(reals_of(inputs))) {
    const bool all_plus_zero = std::ranges::all_of(outputs, [](const Value& output) {
      const Real got = output.real();
      return got.is_zero() && !got.sign_bit();
    });
    return all_plus_zero ? 0 : wrong;
  }
  const Reals arguments = reals_of(inputs);
  const Real scale = function.scale ? function.scale(arguments, exact) : 0;
  double worst = 0;
  for (size_t i = 0; i < outputs.size(); ++i) {
    if (function.zero_part_by_convention && function.zero_part_by_convention(arguments, i)) {
      const Real got = outputs[i].real();
      if (!got.is_zero() || got.sign_bit() != exact.at(i).sign_bit()) return wrong;
    } else if (bound != correctly_rounded)
      worst = std::max(worst, ulp_error(outputs[i], exact.at(i), scale));
    else if (!is_rounded_once(outputs[i], exact.at(i), direction))
      return wrong;
  }
  return worst;
}

// An output of 1 + ulp can meet its bound although the exact value is below 1; an output of
// exactly 1 passes.
bool leaves_unit_interval(const Function& function, const Values& outputs, const Reals& exact) {
  if (!function.keeps_unit_parts()) return false;
  for (size_t i = 0; i < outputs.size(); ++i)
    if (abs(exact.at(i)) < Real(1) && abs(outputs[i].real()) > Real(1)) return true;
  return false;
}

}  // namespace vorn::test
