// The fast forms of a function compute inside a window and hand everything else to the complete
// form, or report as it does: so at the special, tiny and huge arguments each must leave the same
// errno, return the same value and show the hook the same record as that form, in each error mode
// that sets errno, replaces the result or calls the hook.
#include <gtest/gtest.h>
#include <vorn/errors.h>

#include <algorithm>
#include <map>

#include "suites.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

// The error modes in which a report has effects beyond errno: it replaces the result (2), and
// calls the hook (1), which in mode 0 also sees the largest finite value for an infinity.
constexpr int error_modes[] = {0, 1, 2};

// The forms that compute inside a window.
const std::vector<std::string> fast_variants = {"y8", "e9", "l9", "z0"};

std::string records;

template <class Record>
int recording_hook(Record* record) {
  const char* format = std::is_same_v<Record, libm_exceptionf>  ? "float"
                       : std::is_same_v<Record, libm_exception> ? "double"
                                                                : "long double";
  records += std::string(record->name) + " type " + std::to_string(record->type) + " " + format +
             " (" + to_string(Value::of(record->arg1)) + ", " + to_string(Value::of(record->arg2)) +
             ") -> " + to_string(Value::of(record->retval)) + "; ";
  return _LIB_VERSIONVORN == 0;  // stops the message
}

// What a program sees of one call in one error mode.
struct Seen {
  Values outputs;
  int error_number;
  std::string records;

  bool reported() const { return error_number != 0 || !records.empty(); }
};

Seen seen_in(int mode, const Form& form, const Function& function, const Values& inputs) {
  records.clear();
  _LIB_VERSIONVORN = mode;
  __libm_setusermatherrf(recording_hook);
  __libm_setusermatherr(recording_hook);
  __libm_setusermatherrl(recording_hook);
  const Outcome outcome = call(form.address, function.signature, inputs);
  __libm_setusermatherrf(nullptr);
  __libm_setusermatherr(nullptr);
  __libm_setusermatherrl(nullptr);
  _LIB_VERSIONVORN = 3;
  return {outcome.outputs, outcome.error_number, records};
}

// Where either form reports, the value must be the same to the bit, any NaN counting as one;
// elsewhere the forms may differ in the last places, but not in being a NaN or an infinity.
bool same_values(const Seen& a, const Seen& b) {
  const bool exact = a.reported() || b.reported();
  for (size_t i = 0; i < a.outputs.size(); ++i) {
    const Value& x = a.outputs[i];
    const Value& y = b.outputs[i];
    if (x.is_nan() || y.is_nan()) {
      if (x.is_nan() != y.is_nan()) return false;
    } else if (exact ? x != y : x.real().is_infinite() != y.real().is_infinite()) {
      return false;
    }
  }
  return true;
}

std::string describe(const Seen& seen) {
  return to_string(seen.outputs) + ", errno " + std::to_string(seen.error_number) +
         (seen.records.empty() ? ", no hook" : ", hook " + seen.records);
}

// Every combination of the values that hostile arguments start from, with both signs.
std::vector<Values> special_arguments(const Function& function) {
  std::vector<Values> all = {{}};
  for (const Kind kind : function.signature.inputs) {
    std::vector<Values> longer;
    for (const std::string& name : hostile_names(kind)) {
      const Value value = Value::parse(name, kind);
      const Value negated = kind.is_integer()
                                ? Value::rounded(-value.real(), kind)
                                : Value{kind, value.bits ^ uint128_t{1} << (kind.width() - 1)};
      for (const Value& each : {value, negated})
        for (Values inputs : all) {
          inputs.push_back(each);
          longer.push_back(inputs);
        }
    }
    all = std::move(longer);
  }
  return all;
}

}  // namespace

bool has_fast_forms(const Function& function) {
  return std::ranges::any_of(fast_variants,
                             [&](const std::string& v) { return function.has_variant(v); });
}

void check_fast_form_reports(const Function& function) {
  const std::string complete = function.has_variant("e7") ? "e7" : "ex";
  std::vector<Form> fast;
  for (const Form& form : function.forms())
    if (std::ranges::count(fast_variants, form.variant)) fast.push_back(form);
  // A processor that runs a fast form runs the complete one too.
  if (fast.empty()) GTEST_SKIP() << "this processor runs no fast form of " << function.name;
  const Form reference = {complete, function.name_of(complete), symbol(function.name_of(complete))};

  // The arguments of the property test: its hostile draws and those beside the thresholds.
  Random random(function.name);
  std::vector<Values> arguments = special_arguments(function);
  for (int count = with_effort(300); count > 0; --count)
    arguments.push_back(function.any_inputs(random));
  for (Values& inputs : arguments_beside_thresholds(function, random))
    arguments.push_back(std::move(inputs));

  std::map<std::string, int> failures;
  constexpr int shown = 3;
  for (const Values& inputs : arguments) {
    for (const int mode : error_modes) {
      const Seen due = seen_in(mode, reference, function, inputs);
      for (const Form& form : fast) {
        const Seen got = seen_in(mode, form, function, inputs);
        if (got.error_number == due.error_number && got.records == due.records &&
            same_values(got, due))
          continue;
        if (++failures[form.name] <= shown)
          ADD_FAILURE() << form.name << " " << to_string(inputs) << " in error mode " << mode
                        << " gives " << describe(got) << "; due, as " << reference.name << ": "
                        << describe(due);
      }
    }
  }
  for (const auto& [name, count] : failures)
    if (count > shown) ADD_FAILURE() << name << ": " << count - shown << " more";
}

}  // namespace vorn::test
