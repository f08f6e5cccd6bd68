// Runs every argument of every form of each float function of one argument, rounding to nearest.
//
// The library's own double function, which the accuracy test holds against MPFR, screens the
// results; MPFR then decides every one that could be the worst so far. An error fails the sweep if
// it is an ulp or more and above all that the function's row allows.
//
//   vorn_sweep [--stride n] [--results file] [function...]
//
// The results file has a line for each form: function, form, error in ulps, argument. The lines of
// functions that were not swept are kept.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <span>

#include "parallel.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

constexpr uint64_t pattern_count = uint64_t{1} << 32;
constexpr size_t block_size = 2048;
constexpr double screen_error = 0x1p-20;  // in float ulps: 512 double ulps
constexpr double harmless = 0.499;        // no rounding does better than this everywhere

using Outputs = std::array<double, 2>;
using Caller = void (*)(void* function, std::span<const float> arguments, Outputs* outputs);

template <class T, class Result, class... Stored>
void call_each(void* address, std::span<const float> arguments, Outputs* outputs) {
  const auto function = reinterpret_cast<Result (*)(T, Stored*...)>(address);
  for (const float x : arguments) {
    *outputs++ = [&](Stored... stored) -> Outputs {
      if constexpr (std::is_void_v<Result>) {
        function(x, &stored...);
        return {static_cast<double>(stored)...};
      } else if constexpr (std::is_same_v<Result, vorn_complex_float> ||
                           std::is_same_v<Result, vorn_complex_double>) {
        const Result z = function(x);
        return {__real__ z, __imag__ z};
      } else {
        return {static_cast<double>(function(x, &stored...)), static_cast<double>(stored)...};
      }
    }(Stored{}...);
  }
}

template <class T, class Complex>
Caller caller_for(const Signature& signature) {
  const Kind last = signature.outputs.back();
  if (signature.returned_outputs == 0) return call_each<T, void, T, T>;
  if (signature.returned_outputs == 2) return call_each<T, Complex>;
  if (signature.outputs.size() == 2)
    return last.is_integer() ? call_each<T, T, int> : call_each<T, T, T>;
  if (last == kind_of<int>) return call_each<T, int>;
  return last == kind_of<long> ? call_each<T, long> : call_each<T, T>;
}

// As ulp_error for a float, but against a double and a hundred times as fast.
double screened_error(double value, double wide) {
  constexpr double limit = 0x1p128;
  if (value == wide) return 0;
  if (fp::is_nan(value) || fp::is_nan(wide))
    return fp::is_nan(value) == fp::is_nan(wide) ? 0 : fp::infinity<double>;
  const double error = std::clamp(value, -limit, limit) - std::clamp(wide, -limit, limit);
  return std::max(error, -error) * fp::pow2(23 - std::clamp(fp::exponent(wide), -126, 127));
}

struct Worst {
  std::atomic<double> error = 0;
  float argument = 0;
};

class Sweep {
 public:
  explicit Sweep(const Function& function)
      : function_(function),
        narrow_(caller_for<float, vorn_complex_float>(function.signature)),
        wide_(caller_for<double, vorn_complex_double>(function.signature)),
        screen_(symbol(std::string(function.name).erase(function.name.rfind('f'), 1))) {
    for (const Form& form : function.forms()) worst_[form.address];
  }

  void run(uint64_t stride) {
    const uint64_t blocks = (pattern_count / stride + block_size - 1) / block_size;
    in_parallel(blocks, [&](uint64_t block) {
      if (block % 8192 == 0 && isatty(STDERR_FILENO))
        std::fprintf(stderr, "\r%-14s %3d%%\r", function_.name.c_str(), int(100 * block / blocks));
      // An odd factor shuffles the blocks, so that a near-worst error turns up early.
      const uint64_t first = (stride == 1 ? block * 0x9e3779b1 : block) * block_size;
      std::array<float, block_size> arguments;
      for (size_t i = 0; i < block_size; ++i)
        arguments[i] = fp::from_bits<float>(static_cast<uint32_t>((first + i) * stride));
      run_block(arguments);
    });
  }

  const Worst& worst_of(const Form& form) const { return worst_.at(form.address); }

 private:
  void run_block(std::span<const float> arguments) {
    std::array<Outputs, block_size> expected;
    std::array<Outputs, block_size> found;
    wide_(screen_, arguments, expected.data());
    for (auto& [address, worst] : worst_) {
      narrow_(address, arguments, found.data());
      std::vector<std::pair<double, float>> suspects;
      const double threshold = std::max(worst.error.load(), harmless) - screen_error;
      for (size_t i = 0; i < block_size; ++i) {
        const double error = std::max(screened_error(found[i][0], expected[i][0]),
                                      screened_error(found[i][1], expected[i][1]));
        if (error > threshold) suspects.emplace_back(error, arguments[i]);
      }
      std::ranges::sort(suspects, std::greater{}, &std::pair<double, float>::first);
      for (const auto& [error, x] : suspects)
        if (error > worst.error - screen_error && !is_tie(error)) decide(address, x, worst);
    }
  }

  // Whole binades of tiny arguments can lie on ties, which are never wrong.
  static bool is_tie(double error) { return error == 0.5; }

  void decide(void* address, float x, Worst& worst) {
    const Values inputs = {Value::of(x)};
    const Values outputs = call(address, function_.signature, inputs).outputs;
    const Reals exact = function_.reference(reals_of(inputs));
    const std::scoped_lock lock(mutex_);
    for (size_t i = 0; i < outputs.size(); ++i) {
      const double error = ulp_error(outputs[i], exact[i]);
      if (error > worst.error) worst.error = error, worst.argument = x;
    }
  }

  const Function& function_;
  Caller narrow_;
  Caller wide_;
  void* screen_;
  std::map<void*, Worst> worst_;  // forms with one body are run once
  std::mutex mutex_;
};

bool is_allowed(const Function& function, const Form& form, double error) {
  const auto allows = [&](const Region& region) {
    return error <= function.bound_for(form, Rounding::nearest, &region);
  };
  if (function.bound == correctly_rounded) return error <= 0.5;
  return error < 1 || function.scale || std::ranges::any_of(function.regions, allows);
}

void keep_results(const std::string& path, const std::string& name, const std::string& lines) {
  std::map<std::string, std::string> by_function;
  std::ifstream old(path);
  for (std::string line; std::getline(old, line);)
    by_function[line.substr(0, line.find('\t'))] += line + "\n";
  by_function[name] = lines;
  std::ofstream file(path);
  for (const auto& entry : by_function) file << entry.second;
}

bool sweep(const Function& function, uint64_t stride, const std::string& results) {
  Sweep sweep(function);
  sweep.run(stride);

  bool passed = true;
  std::string lines;
  for (const Form& form : function.forms()) {
    const Worst& worst = sweep.worst_of(form);
    const std::string line = function.name + "\t" + form.name + "\t" + std::to_string(worst.error) +
                             "\t" + to_string(Value::of(worst.argument));
    const bool allowed = is_allowed(function, form, worst.error);
    std::printf("%s%s\n", line.c_str(), allowed ? "" : "\tFAILED");
    passed &= allowed;
    lines += line + "\n";
  }
  std::fflush(stdout);
  if (!results.empty()) keep_results(results, function.name, lines);
  return passed;
}

}  // namespace
}  // namespace vorn::test

int main(int argc, char** argv) {
  using namespace vorn::test;
  std::uint64_t stride = 1;
  std::string results;
  std::set<std::string> chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--stride" && i + 1 < argc)
      stride = std::stoul(argv[++i]);
    else if (word == "--results" && i + 1 < argc)
      results = argv[++i];
    else
      chosen.insert(word);
  }

  *static_cast<int*>(symbol("_LIB_VERSIONVORN")) = -1;
  bool passed = true;
  for (const Function& function : registry())
    if (function.signature.inputs == std::vector{kind_of<float>} && function.reference &&
        !function.name.starts_with('_') && (chosen.empty() || chosen.contains(function.name)))
      passed &= sweep(function, stride, results);
  return passed ? 0 : 1;
}
