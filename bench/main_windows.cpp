// Times the Windows module with a plain loop: Debian has no Google Benchmark for MinGW.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/workloads.h"

int main() {
  using Clock = std::chrono::steady_clock;
  const bench::Workloads workloads = bench::trelvo_workloads();
  bench::Microseconds best;
  for (int burst = 0; burst < bench::bursts; ++burst) {
    for (const auto& [name, run] : workloads) {
      const auto start = Clock::now();
      for (int call = 0; call < bench::calls_per_burst; ++call) run();
      const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;

      double& time = best.try_emplace(name, INFINITY).first->second;
      time = std::min(time, elapsed.count() / bench::calls_per_burst);
    }
  }
  bench::print_table(best);
}
