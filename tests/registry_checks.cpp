// What is asked of every function in the registry.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// A call that takes longer hangs, even under emulation or the sanitizers.
constexpr int time_limit_seconds = 3;

sigjmp_buf hung_call;

void on_time_limit(int) { siglongjmp(hung_call, 1); }

// While it lasts, each call_in_time() may take at most the time limit.
class TimeLimit {
 public:
  TimeLimit() {
    struct sigaction action = {};
    action.sa_handler = on_time_limit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
  }
  ~TimeLimit() { sigaction(SIGALRM, &previous_, nullptr); }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

  // Empty if the call did not return in time.
  std::optional<Outcome> call_in_time(void* function, const Signature& signature,
                                      const Values& inputs, const Modes& modes) {
    std::optional<Outcome> outcome;
    if (sigsetjmp(hung_call, 1) == 0) {
      set_timer(time_limit_seconds);
      outcome = call(function, signature, inputs, modes);
    } else {
      const ScopedModes reset({});  // the abandoned call's modes may still be set
    }
    set_timer(0);
    return outcome;
  }

 private:
  static void set_timer(int seconds) {
    const itimerval timer = {{0, 0}, {seconds, 0}};
    setitimer(ITIMER_REAL, &timer, nullptr);
  }

  struct sigaction previous_ = {};
};

// The form that the dispatch table gives this processor: the newest that it can run.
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

// Any bit pattern, in any mode, returns in time and leaves the caller's state alone.
void check_hostile_inputs(const Function& function) {
  const std::vector<Form> forms = function.forms();
  Random random(function.name);
  TimeLimit limit;
  for (int count = with_effort(4000); count > 0; --count) {
    const Values inputs = function.any_inputs(random);
    const Modes modes = hostile_modes(random);
    for (const Form& form : forms) {
      const std::optional<Outcome> returned =
          limit.call_in_time(form.address, function.signature, inputs, modes);
      ASSERT_TRUE(returned) << form.name << " " << to_string(inputs) << " has not returned in "
                            << time_limit_seconds << " s";
      const Outcome& outcome = *returned;
      ASSERT_TRUE(outcome.modes_intact) << form.name << " " << to_string(inputs);
      ASSERT_EQ(outcome.flags_kept & modes.flags, modes.flags)
          << form.name << " " << to_string(inputs);
    }
  }
}

// A row that names its variants itself names the forms of its function's entry line, and may add
// other names in full.
TEST(Registry, VariantsAreThoseOfTheEntryLists) {
  for (const Function& function : registry()) {
    const std::vector<std::string> listed = words_of(listed_variants(function.name));
    if (listed.empty()) continue;
    std::vector<std::string> forms;
    for (const std::string& variant : words_of(function.variants))
      if (function.name_of(variant) != variant) forms.push_back(variant);
    EXPECT_TRUE(std::ranges::is_permutation(forms, listed))
        << function.name << " has \"" << function.variants << "\"";
  }
}

namespace {

using Pair = fp::Pair<double>;
using LongPair = fp::Pair<long double>;

Function kernel(const std::string& name, const Signature& signature) {
  return {.name = name, .signature = signature};
}

}  // namespace

// The exported kernels whose records the signatures can describe. The registry has no rows for
// them, since they have no reference of their own and no public name.
const std::vector<Function>& exported_kernels() {
  static const std::vector<Function> kernels = {
      kernel("__j0l", signature<long double(long double)>()),
      kernel("__j1l", signature<long double(long double)>()),
      kernel("__y0l", signature<long double(long double)>()),
      kernel("__y1l", signature<long double(long double)>()),
      kernel("__bwr_y0l", signature<long double(long double)>()),
      kernel("__bwr_y1l", signature<long double(long double)>()),
      kernel("__libm_square_root_x87", signature<long double(long double)>()),
      kernel("__libm_fp_absolute_val_x87", signature<long double(long double)>()),
      kernel("__libm_internal_ldexpl", signature<long double(long double, int)>()),
      kernel("__libm_scalbl_k80", signature<long double(long double, long double, int)>()),
      kernel("__libm_exp_k32", signature<double(double)>()),
      kernel("__libm_log_k32", signature<double(double)>()),
      kernel("__libm_exp_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_exp2_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_exp10_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_log_k64", signature<void(Pair*, double, double)>()),
      kernel("__libm_hypot2_k64", signature<double(Pair*, double, double)>()),
      kernel("__libm_sinh_k64", signature<int(Pair*, double)>()),
      kernel("__libm_cosh_k64", signature<int(Pair*, double)>()),
      kernel("__libm_sincos_k64", signature<int(Pair*, Pair*, double)>()),
      kernel("__libm_sincosln2_k64", signature<double(Pair*, Pair*, double)>()),
      kernel("__libm_sincosln10_k64", signature<double(Pair*, Pair*, double)>()),
      kernel("__libm_atan2_k64", signature<int(Pair*, const Pair*, const Pair*)>()),
      kernel("__libm_mul_k64", signature<void(int, const Pair*, const Pair*, double*)>()),
      kernel("__libm_sincos_k32", signature<void(double*, double*, int, double)>()),
      kernel("__libm_sincos_pi4", signature<void(double*, double*, int, double)>()),
      kernel("__libm_sincos_pi4l", signature<void(long double*, long double*, int, long double)>()),
      kernel("__libm_expl_k80", signature<long double(LongPair*, const LongPair*)>()),
      kernel("__libm_exp2l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_exp10l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_expm1l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_log1pl_k80", signature<long double(LongPair*, const LongPair*)>()),
      kernel("__libm_logl_k80", signature<long double(LongPair*, long double, long double)>()),
      kernel("__libm_hypot2l_k80", signature<long double(LongPair*, long double, long double)>()),
      kernel("__libm_sinhl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_coshl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinln2l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosln2l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinln10l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosln10l_k80", signature<long double(LongPair*, long double)>()),
  };
  return kernels;
}

}  // namespace vorn::test
