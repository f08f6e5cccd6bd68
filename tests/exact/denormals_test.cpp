// Under denormals-are-zero an exact operation may read a subnormal operand as it is, or as the zero
// that the mode makes of it, which it may hand back in the operand's own encoding; a result that it
// passes through arithmetic may become a zero too. Under flush-to-zero only a subnormal result, or
// one that rounded up to the smallest normal number, may become a zero, with underflow and inexact,
// and so may an operand that a form multiplies by one first. Outputs and flags must be those of one
// such reading, never a third thing. The next representable value has a rule of its own for a
// subnormal under these modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "suites.h"
#include "support/machine.h"
#include "support/registry.h"

namespace vorn::test {
namespace {

const char* const exact_operations[] = {
    "ceil",   "floor",   "trunc", "round",     "rint",        "nearbyint", "lrint",  "llrint",
    "lround", "llround", "modf",  "fabs",      "copysign",    "fmax",      "fmin",   "fdim",
    "maxmag", "minmag",  "fmod",  "remainder", "remquo",      "ldexp",     "scalbn", "scalbln",
    "scalb",  "frexp",   "ilogb", "logb",      "significand", "fma"};

// Forms that first multiply their operands by one, where flush-to-zero takes a subnormal for zero.
const char* const multiplying_by_one[] = {
    "__libm_frexp_ex",      "__libm_frexpf_ex", "__bwr_frexpf",   "__libm_nearbyint_ex",
    "__libm_nearbyintf_ex", "__libm_fma_ex",    "__libm_fmaf_ex", "__bwr_copysign"};

bool is_sse_format(const Kind& kind) { return !kind.is_integer() && !kind.stores_leading_bit(); }

uint128_t sign_of(const Value& value) { return uint128_t{1} << (value.kind.width() - 1); }

bool is_subnormal(const Value& value) {
  const uint128_t magnitude = value.bits & ~sign_of(value);
  return is_sse_format(value.kind) && magnitude != 0 && magnitude >> value.kind.field_bits() == 0;
}

// A subnormal, or the smallest normal number, which the processor may have reached by rounding a
// number that it took for subnormal before rounding.
bool may_be_flushed(const Value& value) {
  const uint128_t magnitude = value.bits & ~sign_of(value);
  return is_subnormal(value) ||
         (is_sse_format(value.kind) && magnitude == uint128_t{1} << value.kind.field_bits());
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

struct Flushing {
  bool denormals_are_zero;
  uint32_t flags;  // that a zero made of a subnormal brings
};

constexpr Flushing operands_as_zeros = {true, 0};
constexpr Flushing results_as_zeros = {false, fp::flag::underflow | fp::flag::inexact};

// What the operation gives without the mode, with the subnormal operands in `zeroed` read as
// zeros; the same with those zeros handed back as the operands were; and with its outputs as zeros
// where they may have been flushed.
std::vector<Seen> readings(const Form& form, const Function& function, const Values& inputs,
                           Rounding direction, Flushing flushing) {
  std::vector<size_t> subnormal;
  for (size_t i = 0; i < inputs.size(); ++i)
    if (is_subnormal(inputs[i])) subnormal.push_back(i);

  const bool operands_may_vanish =
      flushing.denormals_are_zero ||
      std::ranges::find(multiplying_by_one, form.name) != std::end(multiplying_by_one);
  std::vector<Seen> all;
  for (uint32_t zeroed = 0; zeroed < (operands_may_vanish ? 1u << subnormal.size() : 1u);
       ++zeroed) {
    Values read = inputs;
    for (size_t k = 0; k < subnormal.size(); ++k)
      if (zeroed >> k & 1) read[subnormal[k]] = as_zero(read[subnormal[k]]);
    Seen plain = seen(form, function, read, {.sse = direction});
    if (zeroed != 0) plain.flags |= flushing.flags;
    all.push_back(plain);

    Seen handed_back = plain;
    for (Value& output : handed_back.outputs)
      for (size_t k = 0; k < subnormal.size(); ++k)
        if ((zeroed >> k & 1) && output == read[subnormal[k]]) output = inputs[subnormal[k]];
    all.push_back(handed_back);

    if (std::ranges::any_of(plain.outputs, may_be_flushed)) {
      for (Value& output : plain.outputs)
        if (may_be_flushed(output)) output = as_zero(output);
      plain.flags |= flushing.flags;
      all.push_back(plain);
    }
  }
  return all;
}

void check_readings(Flushing flushing) {
  for (const Function& function : registry()) {
    std::string stem = function.name;
    if (stem.ends_with('f')) stem.pop_back();
    if (std::ranges::find(exact_operations, stem) == std::end(exact_operations)) continue;
    if (!std::ranges::any_of(function.signature.inputs, is_sse_format)) continue;

    for (const Form& form : function.forms()) {
      Random random(form.name);
      bool failed = false;
      for (int count = with_effort(400); count > 0 && !failed; --count) {
        Values inputs = function.any_inputs(random);
        for (Value& input : inputs) {
          if (!is_sse_format(input.kind) || random.coin()) continue;
          const uint128_t fraction =
              random.next() & ((uint128_t{1} << input.kind.field_bits()) - 1);
          input.bits = (random.coin() ? sign_of(input) : 0) | std::max<uint128_t>(fraction, 1);
        }

        for (const Rounding direction : all_directions) {
          const Seen flushed = seen(form, function, inputs,
                                    {.sse = direction,
                                     .denormals_are_zero = flushing.denormals_are_zero,
                                     .flush_to_zero = !flushing.denormals_are_zero});
          const std::vector<Seen> allowed = readings(form, function, inputs, direction, flushing);
          failed = std::ranges::find(allowed, flushed) == allowed.end();
          EXPECT_FALSE(failed) << form.name << ", " << name_of(direction) << ": "
                               << to_string(inputs) << " gave " << to_string(flushed.outputs)
                               << " with flags " << flushed.flags;
          if (failed) break;
        }
      }
    }
  }
}

TEST(DenormalsAreZero, ExactOperationsReadASubnormalAsItselfOrAsZero) {
  check_readings(operands_as_zeros);
}

TEST(FlushToZero, ExactOperationsFlushOnlyWhatIsSubnormal) { check_readings(results_as_zeros); }

}  // namespace
}  // namespace vorn::test
