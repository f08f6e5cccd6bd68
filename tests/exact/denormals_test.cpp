// Under denormals-are-zero an exact operation may read a subnormal operand as it is, or as the zero
// that the mode makes of it, which it may hand back in the operand's own encoding; a result that it
// passes through arithmetic may become a zero too. Its outputs and flags must be those of one such
// reading, never a third thing. The next representable value has a rule of its own for that zero.
#include <gtest/gtest.h>

#include <algorithm>

#include "suites.h"
#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

const char* const exact_operations[] = {
    "ceil",   "floor",   "trunc",     "round",  "rint",   "nearbyint", "lrint",     "llrint",
    "lround", "llround", "modf",      "fabs",   "copysign", "fmax",    "fmin",      "fdim",
    "maxmag", "minmag",  "fmod",      "remainder", "remquo", "ldexp",  "scalbn",    "scalbln",
    "scalb",  "frexp",   "ilogb",     "logb",   "significand", "fma"};

bool is_sse_format(const Kind& kind) { return !kind.is_integer() && !kind.stores_leading_bit(); }

uint128_t sign_of(const Value& value) { return uint128_t{1} << (value.kind.width() - 1); }

bool is_subnormal(const Value& value) {
  const uint128_t magnitude = value.bits & ~sign_of(value);
  return is_sse_format(value.kind) && magnitude != 0 && magnitude >> value.kind.field_bits() == 0;
}

Value as_zero(const Value& value) { return {value.kind, value.bits & sign_of(value)}; }

struct Seen {
  Values outputs;
  uint32_t flags;
  bool operator==(const Seen&) const = default;
};

Seen seen(const Form& form, const Function& function, const Values& inputs, const Modes& modes) {
  const Outcome outcome = call(form.address, function.signature, inputs, modes);
  return {outcome.outputs, outcome.flags & ~fp::flag::denormal};
}

// What the operation gives without the mode, with the subnormals in `zeroed` read as zeros; the
// same with those zeros handed back as the operands were; and with its subnormal outputs as zeros.
std::vector<Seen> readings(const Form& form, const Function& function, const Values& inputs,
                           Rounding direction) {
  std::vector<size_t> subnormal;
  for (size_t i = 0; i < inputs.size(); ++i)
    if (is_subnormal(inputs[i])) subnormal.push_back(i);

  std::vector<Seen> all;
  for (uint32_t zeroed = 0; zeroed < 1u << subnormal.size(); ++zeroed) {
    Values read = inputs;
    for (size_t k = 0; k < subnormal.size(); ++k)
      if (zeroed >> k & 1) read[subnormal[k]] = as_zero(read[subnormal[k]]);
    Seen plain = seen(form, function, read, {.sse = direction});
    all.push_back(plain);
    Seen handed_back = plain;
    for (Value& output : handed_back.outputs)
      for (size_t k = 0; k < subnormal.size(); ++k)
        if ((zeroed >> k & 1) && output == read[subnormal[k]]) output = inputs[subnormal[k]];
    all.push_back(handed_back);
    for (Value& output : plain.outputs)
      if (is_subnormal(output)) output = as_zero(output);
    all.push_back(plain);
  }
  return all;
}

TEST(DenormalsAreZero, ExactOperationsReadASubnormalAsItselfOrAsZero) {
  for (const Function& function : registry()) {
    std::string stem = function.name;
    if (stem.ends_with('f')) stem.pop_back();
    if (std::ranges::find(exact_operations, stem) == std::end(exact_operations)) continue;
    if (!std::ranges::any_of(function.signature.inputs, is_sse_format)) continue;

    for (const Form& form : function.forms()) {
      Random random(form.name);
      bool failed = false;
      for (int count = with_effort(300); count > 0 && !failed; --count) {
        Values inputs = function.any_inputs(random);
        for (Value& input : inputs) {
          if (!is_sse_format(input.kind) || random.coin()) continue;
          const uint128_t fraction = random.next() & ((uint128_t{1} << input.kind.field_bits()) - 1);
          input.bits = (random.coin() ? sign_of(input) : 0) | std::max<uint128_t>(fraction, 1);
        }
        if (!std::ranges::any_of(inputs, is_subnormal)) continue;

        for (const Rounding direction : all_directions) {
          const Seen flushed =
              seen(form, function, inputs, {.sse = direction, .denormals_are_zero = true});
          const std::vector<Seen> allowed = readings(form, function, inputs, direction);
          failed = std::ranges::find(allowed, flushed) == allowed.end();
          EXPECT_FALSE(failed)
              << form.name << ", " << name_of(direction) << ": " << to_string(inputs) << " gave "
              << to_string(flushed.outputs) << " with flags " << flushed.flags;
          if (failed) break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorn::test
