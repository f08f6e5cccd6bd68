// Times every function of the registry through its public name, beside the system's libm or
// libquadmath, and prints the system's time over ours. Built with gfortran, it also times the
// power helpers of double and double complex bases beside gfortran's own x**n. The arguments are
// names of functions to time, or `gfortran` for all of those helpers; with none it times them all.
// Google Benchmark's own flags apply.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/machine.h"
#include "support/registry.h"

#ifdef VORN_BENCH_GFORTRAN
// gfortran_powers.f90
extern "C" {
double gfortran_real_int32(double x, int32_t n);
double gfortran_real_int64(double x, int64_t n);
vorn_complex_double gfortran_complex_int32(vorn_complex_double z, int32_t n);
vorn_complex_double gfortran_complex_int64(vorn_complex_double z, int64_t n);
void gfortran_complex_int32_to(vorn_complex_double* result, const vorn_complex_double* z,
                               int32_t n);
void gfortran_complex_int64_to(vorn_complex_double* result, const vorn_complex_double* z,
                               int64_t n);
}
#endif

namespace vorn::test {
namespace {

constexpr size_t array_length = 1 << 15;  // too long for the branch predictor to learn
constexpr int repetitions = 5;

// The frames of one function at a time, shared by both libraries.
void* frames_for(const Function& function) {
  static const Function* owner = nullptr;
  static std::vector<std::byte> memory;
  if (std::exchange(owner, &function) == &function) return memory.data();

  const Signature& signature = function.signature;
  Region region{};
  region.ranges = function.timed;
  region.ranges.resize(signature.inputs.size(), uniform(-10, 10));
  Random random;
  memory.resize(array_length * signature.frame_size);
  for (size_t i = 0; i < array_length; ++i)
    signature.prepare(&memory[i * signature.frame_size],
                      region.draw(random, signature.inputs).data());
  return memory.data();
}

void add_benchmark(const std::string& label, const Function& function, void* address) {
  benchmark::RegisterBenchmark(label.c_str(),
                               [&function, address](benchmark::State& state) {
                                 void* frames = frames_for(function);
                                 while (state.KeepRunningBatch(array_length))
                                   function.signature.call(address, frames, array_length);
                               })
      ->MinTime(0.02)
      ->Repetitions(repetitions);
}

// Keeps the best time of each benchmark: other load can only add to it. It also keeps the highest
// load average seen while timing, whose minute figure lags the load by some seconds.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    double load = 0;
    if (getloadavg(&load, 1) == 1) highest_load = std::max(highest_load, load);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  std::map<std::string, double> nanoseconds;
  double highest_load = 0;
};

// More than a quarter of the cores busy besides the benchmark can slow what it times.
void warn_of_load(double highest_load) {
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  if (highest_load > static_cast<double>(cores) / 4)
    std::fprintf(stderr,
                 "vorn_bench: warning: the load average reached %.1f on %ld cores while timing;"
                 " these figures may be slower than the machine's own\n",
                 highest_load, cores);
}

void print_table(const std::map<std::string, double>& times) {
  std::map<std::string, std::vector<double>> logs_by_format;
  bool header = false;
  for (const Function& function : registry()) {
    if (!times.contains(function.name)) continue;
    if (!std::exchange(header, true))
      std::printf("%-24s %10s %10s %7s\n", "function", "ours, ns", "system, ns", "ratio");
    const double ours = times.at(function.name);
    std::printf("%-24s %10.2f", function.name.c_str(), ours);
    if (const auto system = times.find("system/" + function.name); system != times.end()) {
      std::printf(" %10.2f %7.2f", system->second, system->second / ours);
      logs_by_format[function.format()].push_back(std::log(system->second / ours));
    }
    std::printf("\n");
  }
  for (const auto& [format, logs] : logs_by_format) {
    double mean = 0;
    for (const double log : logs) mean += log / static_cast<double>(logs.size());
    std::printf("geometric mean, %-30s %7.2f\n", format.c_str(), std::exp(mean));
  }
}

// A power helper with its arguments, beside the code that gfortran compiles for the same x**n.
struct Comparison {
  Function helper;
  void* gfortran;
  std::string exponents;
  bool is_complex;
  std::string label() const { return helper.name + ", n in " + exponents; }
};

#ifdef VORN_BENCH_GFORTRAN
template <class Function>
void* address_of(Function* function) {
  return reinterpret_cast<void*>(function);
}

// Small exponents known only at run time, of both signs and of one; bases as for the other
// powers, complex parts as for the other complex functions.
std::vector<Comparison> gfortran_comparisons() {
  using Complex = vorn_complex_double;
  struct Pair {
    const char* helper;
    Signature signature;
    void* gfortran;
  };
  const Pair reals[] = {
      {"__powr8i4", signature<double(double, int32_t)>(), address_of(gfortran_real_int32)},
      {"__libm_pow_di_val", signature<double(double, int32_t)>(), address_of(gfortran_real_int32)},
      {"__powr8i8", signature<double(double, int64_t)>(), address_of(gfortran_real_int64)},
      {"__libm_f_powr8i8", signature<double(double, int64_t)>(), address_of(gfortran_real_int64)},
  };
  const Pair complexes[] = {
      {"__powc16i4", signature<Complex(Complex, int32_t)>(), address_of(gfortran_complex_int32)},
      {"__libm_pow_zi_val", signature<Complex(Complex, int32_t)>(),
       address_of(gfortran_complex_int32)},
      {"__libm_f_powzi", signature<void(Complex*, const Complex*, int32_t)>(),
       address_of(gfortran_complex_int32_to)},
      {"__powc16i8", signature<Complex(Complex, int64_t)>(), address_of(gfortran_complex_int64)},
      {"__libm_f_powc16i8", signature<void(Complex*, const Complex*, int64_t)>(),
       address_of(gfortran_complex_int64_to)},
  };
  const std::pair<const char*, Range> exponents[] = {{"-8..8", integers(-8, 8)},
                                                     {"0..16", integers(0, 16)}};
  std::vector<Comparison> comparisons;
  for (const auto& [label, range] : exponents) {
    for (const Pair& pair : reals)
      comparisons.push_back(
          {{.name = pair.helper, .signature = pair.signature, .timed = {uniform(0.01, 100), range}},
           pair.gfortran,
           label,
           false});
    for (const Pair& pair : complexes)
      comparisons.push_back({{.name = pair.helper,
                              .signature = pair.signature,
                              .timed = {uniform(-3, 3), uniform(-3, 3), range}},
                             pair.gfortran,
                             label,
                             true});
  }
  return comparisons;
}
#else
std::vector<Comparison> gfortran_comparisons() { return {}; }
#endif

void print_comparisons(const std::vector<Comparison>& comparisons,
                       const std::map<std::string, double>& times) {
  std::vector<double> logs[2];
  for (const Comparison& comparison : comparisons) {
    const std::string label = comparison.label();
    if (!times.contains(label) || !times.contains("gfortran/" + label)) continue;
    if (logs[0].empty() && logs[1].empty())
      std::printf("\n%-36s %10s %12s %7s\n", "against gfortran's x**n", "ours, ns", "gfortran, ns",
                  "ratio");
    const double ours = times.at(label);
    const double gfortran = times.at("gfortran/" + label);
    std::printf("%-36s %10.2f %12.2f %7.2f\n", label.c_str(), ours, gfortran, gfortran / ours);
    logs[comparison.is_complex].push_back(std::log(gfortran / ours));
  }
  for (const bool is_complex : {false, true}) {
    const std::vector<double>& each = logs[is_complex];
    if (each.empty()) continue;
    double mean = 0;
    for (const double log : each) mean += log / static_cast<double>(each.size());
    std::printf("geometric mean, %-30s %7.2f\n",
                is_complex ? "double complex against gfortran" : "double against gfortran",
                std::exp(mean));
  }
}

}  // namespace
}  // namespace vorn::test

int main(int argc, char** argv) {
  using namespace vorn::test;
  benchmark::Initialize(&argc, argv);
  const std::set<std::string> chosen(argv + 1, argv + argc);
  for (const Function& function : registry()) {
    if (!chosen.empty() && !chosen.contains(function.name)) continue;
    add_benchmark(function.name, function, symbol(function.name));
    if (void* address = yardstick(function.name))
      add_benchmark("system/" + function.name, function, address);
  }
  const std::vector<Comparison> comparisons = gfortran_comparisons();
  for (const Comparison& comparison : comparisons) {
    const std::string& name = comparison.helper.name;
    if (!chosen.empty() && !chosen.contains(name) && !chosen.contains("gfortran")) continue;
    add_benchmark(comparison.label(), comparison.helper, symbol(name));
    add_benchmark("gfortran/" + comparison.label(), comparison.helper, comparison.gfortran);
  }
  BestTimes best;
  benchmark::RunSpecifiedBenchmarks(&best);
  print_table(best.nanoseconds);
  print_comparisons(comparisons, best.nanoseconds);
  warn_of_load(best.highest_load);
}
