// Times trelvo and its peer with Google Benchmark, whose options it also takes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench/eigen_peer.h"
#include "bench/workloads.h"

namespace {

const struct {
  const reference::Operation& operation;
  trelvo::KernelEntry* kernel;
} peers[] = {
    {reference::calcAB, eigen_peer::calcAB},     {reference::calcATQATS, eigen_peer::calcATQATS},
    {reference::calcGp, eigen_peer::calcGp},     {reference::calcHp, eigen_peer::calcHp},
    {reference::calcGrad, eigen_peer::calcGrad},
};

// The tolerance scales with the spread of the expected values: if they run from -2 to 3, elements
// may differ by 5e-13. A NaN among the actual values fails the comparison, and so does a different
// length. The expected values must not be empty.
bool equal_up_to_rounding(const reference::Values& actual, const reference::Values& expected) {
  const auto [low, high] = std::ranges::minmax(expected);
  return std::ranges::equal(actual, expected, [tolerance = 1e-13 * (high - low)](auto a, auto b) {
    return std::abs(a - b) <= tolerance;
  });
}

// Keeps the best burst of each workload, and prints one table at the end.
class BestReporter : public benchmark::BenchmarkReporter {
  bench::Microseconds best;

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield aggregate runs such as the standard deviation, which would pass for
      // a very short time.
      if (run.run_type != Run::RT_Iteration) continue;
      // Infinity lets the first burst win. The key is the registered name without the iteration
      // suffix, as print_table looks it up.
      double& time = best.try_emplace(run.run_name.function_name, INFINITY).first->second;
      time = std::min(time, run.GetAdjustedRealTime());
    }
  }

  void Finalize() override { bench::print_table(best); }
};

}  // namespace

int main(int argc, char** argv) {
  bench::Workloads workloads = bench::trelvo_workloads();
  for (const auto& [operation, kernel] : peers) {
    const auto peer = bench::kernel_workload(operation, kernel);
    // Checked before anything is timed, so that differing values end the program without a table.
    if (!equal_up_to_rounding(peer(), operation.evaluate(bench::inputs_of(operation)))) {
      std::fprintf(stderr, "Eigen's %s gives other values\n", operation.name.c_str());
      return 1;
    }
    workloads[operation.name + "/Eigen"] = peer;
  }

  for (const auto& [name, workload] : workloads) {
    const auto burst = [run = workload](benchmark::State& state) {
      for (auto _ : state) run();
    };
    // A fixed iteration count keeps the library from choosing its own, and the unit makes the
    // reported times microseconds per call.
    benchmark::RegisterBenchmark(name.c_str(), burst)
        ->Iterations(bench::calls_per_burst)
        ->Unit(benchmark::kMicrosecond);
  }

  // The defaults go in front, so that the command line overrides them.
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(bench::bursts);
  std::string interleaving = "--benchmark_enable_random_interleaving";
  std::vector<char*> options = {argv[0], repetitions.data(), interleaving.data()};
  options.insert(options.end(), argv + 1, argv + argc);
  int option_count = static_cast<int>(options.size());
  // Initialize skips the program name, removes the options it knows and lowers the count, so what
  // remains after the name is unrecognised.
  benchmark::Initialize(&option_count, options.data());
  if (benchmark::ReportUnrecognizedArguments(option_count, options.data())) return 1;

  BestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
