// Times every function of the registry through its public name, beside the system's libm or
// libquadmath, and prints the system's time over ours. The arguments are names of functions to
// time; with none it times them all. Google Benchmark's own flags apply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "support/machine.h"
#include "support/registry.h"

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

// Keeps the best time of each benchmark: other load can only add to it.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  std::map<std::string, double> nanoseconds;
};

void print_table(const std::map<std::string, double>& times) {
  std::map<std::string, std::vector<double>> logs_by_format;
  std::printf("%-24s %10s %10s %7s\n", "function", "ours, ns", "system, ns", "ratio");
  for (const Function& function : registry()) {
    if (!times.contains(function.name)) continue;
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
  BestTimes best;
  benchmark::RunSpecifiedBenchmarks(&best);
  print_table(best.nanoseconds);
}
