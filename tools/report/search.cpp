// Searches for the worst error, rounding to nearest, of every form of every function and of the
// system's function beside it: random samples of each region first, then a climb from the worst.
//
// Each phase stops early after a minute, the sampling giving each region its share, so that the
// slowest references (Bessel functions of high order, binary128 complex functions) do not hold up
// the rest.
//
// Prints a line for each form: function, format, measure, form, error in ulps, arguments, and what
// a scaled figure is measured against. The arguments of the command are names of functions; with
// none it searches them all. A form whose figure passes the bound that its row sets for the region
// of its worst argument is named on the standard error, and the command then exits with 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "parallel.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

constexpr int effort = 20;  // times the samples of the accuracy test
constexpr std::chrono::milliseconds phase_time{60'000};

struct Deadline {
  using Clock = std::chrono::steady_clock;
  explicit Deadline(Clock::duration time) : end(Clock::now() + time) {}
  bool ahead() const { return Clock::now() < end; }
  Clock::time_point end;
};

struct Finding {
  Form form;
  double error = -1;
  Values inputs = {};
  const Region* region = nullptr;  // where the inputs were drawn, or climbed from
};

// Moves one floating-point argument by up to a 256th of its size, and mostly by far less.
Values nudged(Values inputs, Random& random) {
  Value& value = inputs[random.next() % inputs.size()];
  if (!value.kind.is_integer()) {
    const Real change = scaled(2 * random.fraction() - 1, -random.between(8, value.kind.digits));
    const Value moved = Value::rounded(value.real() * (1 + change), value.kind);
    if (moved.real().is_finite()) value = moved;
  }
  return inputs;
}

void try_inputs(const Function& function, const Values& inputs, const Region* region,
                std::vector<Finding>& findings) {
  const Reals exact = function.reference(reals_of(inputs));
  for (Finding& finding : findings) {
    const Values outputs = call(finding.form.address, function.signature, inputs).outputs;
    const double error = error_of(function, inputs, outputs, exact, Rounding::nearest, 1);
    if (error > finding.error) finding = {finding.form, error, inputs, region};
  }
}

// The bound to nearest that the accuracy test holds a form to where it found its worst error. A
// region that rounds once allows the half unit of a correct rounding.
double bound_of(const Function& function, const Finding& finding) {
  const double bound = function.bound_for(finding.form, Rounding::nearest, finding.region);
  return bound == correctly_rounded ? 0.5 : bound;
}

std::vector<Finding> search(const Function& function) {
  std::vector<Finding> findings;
  for (const Form& form : function.forms()) findings.push_back({form});
  if (void* address = yardstick(function.name)) findings.push_back({{"", "system", address}});

  Random random("search " + function.name);
  const int count = effort * function.samples;
  const auto share = phase_time / function.regions.size();
  for (const Region& region : function.regions) {
    const Deadline deadline(share);
    for (int i = 0; i < count && deadline.ahead(); ++i)
      try_inputs(function, region.draw(random, function.signature.inputs), &region, findings);
  }
  const Deadline deadline(phase_time);
  for (int i = 0; i < count && deadline.ahead(); ++i)
    for (size_t j = 0; j < findings.size(); ++j) {
      const Finding finding = findings[j];
      try_inputs(function, nudged(finding.inputs, random), finding.region, findings);
    }
  return findings;
}

}  // namespace
}  // namespace vorn::test

int main(int argc, char** argv) {
  using namespace vorn::test;
  const std::set<std::string> chosen(argv + 1, argv + argc);
  const std::vector<Function>& functions = registry();
  const auto is_exact = [](const Function& function) {
    return function.bound == correctly_rounded;
  };

  std::vector<std::vector<Finding>> findings(functions.size());
  in_parallel(functions.size(), [&](size_t i) {
    const Function& function = functions[i];
    if (function.reference && !is_exact(function) &&
        (chosen.empty() || chosen.contains(function.name)))
      findings[i] = search(function);
  });

  int beyond_bounds = 0;
  for (size_t i = 0; i < functions.size(); ++i) {
    const Function& function = functions[i];
    if (chosen.empty() && findings[i].empty())
      std::printf("%s\t%s\t%s\t%s\t0\t\t\n", function.name.c_str(), function.format(),
                  function.reference ? "exact" : "unmeasured", function.name.c_str());
    const char* scale = function.scale ? function.scale.description : "";
    for (const Finding& finding : findings[i]) {
      const auto& [form, error, inputs, region] = finding;
      std::printf("%s\t%s\t%s\t%s\t%.4f\t%s\t%s\n", function.name.c_str(), function.format(),
                  function.scale ? "scaled" : "ulp", form.name.c_str(), error,
                  to_string(inputs).c_str(), scale);
      if (form.name != "system" && error > bound_of(function, finding)) {
        std::fprintf(stderr, "%s is %.4f ulp off, above its bound of %g: %s\n", form.name.c_str(),
                     error, bound_of(function, finding), to_string(inputs).c_str());
        ++beyond_bounds;
      }
    }
  }
  if (beyond_bounds) std::fprintf(stderr, "%d forms are beyond their bounds\n", beyond_bounds);
  return beyond_bounds ? 1 : 0;
}
