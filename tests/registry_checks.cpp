// What is asked of every function in the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "suites.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

struct Worst {
  double error = 0;
  double bound = 0;
  std::string call;
};

// The worst error of a form in a region: to nearest, and in the other directions.
struct Findings {
  Worst nearest;
  Worst directed;
};

std::vector<Findings> survey(const Function& function, const std::vector<Form>& forms,
                             const Region& region, Random& random) {
  std::vector<Findings> findings(forms.size());
  std::vector<double> bounds[2];
  for (const Form& form : forms) {
    bounds[0].push_back(function.bound_for(form, Rounding::nearest, &region));
    bounds[1].push_back(function.bound_for(form, Rounding::upward, &region));
  }

  for (int count = with_effort(function.samples); count > 0; --count) {
    const Values inputs = region.draw(random, function.signature.inputs);
    Reals exact;
    for (const Rounding direction : all_directions) {
      const bool directed = direction != Rounding::nearest;
      if (!directed || function.reference.depends_on_direction())
        exact = function.reference(reals_of(inputs), direction);

      for (size_t i = 0; i < forms.size(); ++i) {
        const Values outputs =
            call(forms[i].address, function.signature, inputs, {direction}).outputs;
        const double bound = bounds[directed][i];
        const double error = error_of(function, inputs, outputs, exact, direction, bound);
        Worst& worst = directed ? findings[i].directed : findings[i].nearest;
        if (error > worst.error)
          worst = {error, bound,
                   name_of(direction) + (" " + to_string(inputs)) + " -> " + to_string(outputs)};
      }
    }
  }
  return findings;
}

Modes hostile_modes(Random& random) {
  const auto direction = [&] { return all_directions[random.next() % 4]; };
  const auto sometimes = [&] { return random.next() % 4 == 0; };
  const Rounding sse = direction();
  return {sse,         sometimes() ? direction() : sse,  sometimes(), sometimes(),
          sometimes(), random.coin() ? fp::flag::all : 0};
}

// The variant that the level patterns give this processor: the newest that it can run.
std::string expected_choice(const Function& function) {
  std::string choice;
  for (const char* variant : {"ex", "e7", "y8", "e9", "l9"})
    if (function.has_variant(variant) && level_of(variant) <= feature_level()) choice = variant;
  return function.name_of(choice);
}

}  // namespace

// With VORN_VERBOSE set, prints the worst errors of each form in each region.
void check_accuracy(const Function& function) {
  ASSERT_FALSE(function.regions.empty());
  const std::vector<Form> forms = function.forms();
  Random random(function.name);
  for (size_t region = 0; region < function.regions.size(); ++region) {
    const auto findings = survey(function, forms, function.regions[region], random);
    for (size_t i = 0; i < forms.size(); ++i) {
      const auto& [nearest, directed] = findings[i];
      if (std::getenv("VORN_VERBOSE"))
        std::printf("%-24s region %-2zu %9.4f ulp, directed %9.4f\n", forms[i].name.c_str(), region,
                    nearest.error, directed.error);
      for (const Worst& worst : {nearest, directed})
        if (worst.error > worst.bound)
          ADD_FAILURE() << forms[i].name << " in region " << region << " is " << worst.error
                        << " ulp off, above " << worst.bound << ": " << worst.call;
    }
  }
}

// The public name and its twin behave as the implementation that this processor should get.
void check_entries(const Function& function) {
  void* implementation = symbol(expected_choice(function));
  std::vector<void*> entries = {symbol(function.name)};
  if (!function.name.starts_with("__")) entries.push_back(symbol("__libm_" + function.name));
  EXPECT_TRUE(entries.size() == 1 || entries[0] != entries[1]);

  Random random(function.name);
  for (int count = 0; count < 100; ++count) {
    const Values inputs = function.any_inputs(random);
    const Outcome expected = call(implementation, function.signature, inputs);
    for (void* entry : entries) {
      const Outcome outcome = call(entry, function.signature, inputs);
      ASSERT_TRUE(outcome.outputs == expected.outputs && outcome.flags == expected.flags &&
                  outcome.error_number == expected.error_number)
          << to_string(inputs);
    }
  }

  if (void* pointer = find_symbol("__libm_" + function.name + "_chosen_core_func"))
    EXPECT_EQ(*static_cast<void**>(pointer), implementation);
  else
    EXPECT_EQ(expected_choice(function), function.name_of("ex"));
}

// Any bit pattern, in any mode, returns and leaves the caller's state alone.
void check_hostile_inputs(const Function& function) {
  const std::vector<Form> forms = function.forms();
  Random random(function.name);
  for (int count = with_effort(4000); count > 0; --count) {
    const Values inputs = function.any_inputs(random);
    const Modes modes = hostile_modes(random);
    for (const Form& form : forms) {
      const Outcome outcome = call(form.address, function.signature, inputs, modes);
      ASSERT_TRUE(outcome.modes_intact) << form.name << " " << to_string(inputs);
      ASSERT_EQ(outcome.flags_kept & modes.flags, modes.flags)
          << form.name << " " << to_string(inputs);
    }
  }
}

}  // namespace vorn::test
