// What the benchmark times, and the table that it prints.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "kernels/kernels.h"
#include "tests/reference.h"

namespace bench {

// The machine is never quiet for long. So every workload runs in many short bursts, interleaved
// with those of the others, and its best burst counts.
inline constexpr int calls_per_burst = 100;
inline constexpr int bursts = 2000;

// Both are keyed by names such as "calcAB/kernel".
using Workloads = std::map<std::string, std::function<void()>>;
using Microseconds = std::map<std::string, double>;

// The floor, and for each operation: its kernel, its whole call in the module that ships, and the
// host's allocation of its result.
Workloads trelvo_workloads();

// The same inputs for every workload of an operation.
inline reference::Inputs inputs_of(const reference::Operation& operation) {
  return reference::random_inputs(operation, 1);
}

// Each run evaluates `kernel` on those inputs, and returns the result.
std::function<const reference::Values&()> kernel_workload(const reference::Operation& operation,
                                                          trelvo::KernelEntry* kernel);

// Prints a dash for what was not timed.
void print_table(const Microseconds& best);

}  // namespace bench
