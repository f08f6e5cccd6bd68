// Tests that are made at run time: one for each row of the registry, or for each table of cases.
#pragma once

#include <functional>
#include <string>

#include "support/registry.h"

namespace vorn::test {

void add_test(const char* suite, const std::string& name, const std::function<void()>& body);
void add_case_tables();

void check_accuracy(const Function& function);
void check_entries(const Function& function);
void check_hostile_inputs(const Function& function);
void check_properties(const Function& function);
void check_fast_form_reports(const Function& function);
bool has_fast_forms(const Function& function);

// Arguments on both sides of each place where a function's first result crosses the largest
// finite value, the smallest normal or the smallest subnormal, as found on its reference.
std::vector<Values> arguments_beside_thresholds(const Function& function, Random& random);

// The exported kernels that the hostile-input test calls.
const std::vector<Function>& exported_kernels();

// A usual number of samples, times the environment's VORN_EFFORT if that is set.
int with_effort(int samples);

// The seed of the accuracy and property tests' draws for a function: its name, and the
// environment's VORN_SEED, an integer, if that is set.
std::string seeded(const std::string& name);

}  // namespace vorn::test
