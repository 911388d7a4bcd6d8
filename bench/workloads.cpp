/*
 * Builds the timed workloads and turns their best times into a table. The subjects array drives
 * both ends: trelvo_workloads stores closures under keys made from the operation's name, and
 * print_table looks the times up under the same keys, plus an Eigen key that the caller may add.
 * The floor is timed once as bare arithmetic and then scaled to each operation by its count of
 * products.
 */
#include "bench/workloads.h"

#include <cmath>
#include <cstdio>

#include "mex/gateway.h"
#include "signatures/signatures.h"
#include "tests/host/stand_in.h"

namespace bench {
namespace {

using trelvo::N, trelvo::nu, trelvo::nx;

// Counts the scalar multiplications in x_{k+1} = B u_k + A x_k: 40 products with B and 39 with A,
// as x_0 is left out, so 2880 + 5616 = 8496.
constexpr int C_products = N * nx * nu + (N - 1) * nx * nx;
// S counts twice for each stage from 1 on, once in S' x_k and once in S u_k. The last term joins
// 39 products with Q to one with QN.
constexpr int G_products = N * nu * nu + 2 * (N - 1) * nx * nu + N * nx * nx;
constexpr int ATQ_products = N * nx * nx + (N - 1) * nx * nx;
constexpr int ATS_products = (N - 1) * nx * nu + (N - 2) * nx * nx;

const struct {
  const reference::Operation& operation;
  trelvo::KernelEntry* kernel;
  int products;
} subjects[] = {
    {reference::calcAB, trelvo::calcAB, C_products},
    {reference::calcATQATS, trelvo::calcATQATS, ATQ_products + ATS_products},
    {reference::calcGp, trelvo::calcGp, G_products},
    {reference::calcHp, trelvo::calcHp, G_products + 2 * C_products},
    {reference::calcGrad, trelvo::calcGrad, G_products + 2 * C_products + nx* nx},
};

#if defined(__AVX512F__)
constexpr int lanes = 8;
#elif defined(__AVX__)
constexpr int lanes = 4;
#else
constexpr int lanes = 2;
#endif

// Enough independent chains to hide every latency, and few enough for sixteen registers.
constexpr int floor_chains = 14;
constexpr int floor_steps = 1000;
constexpr int floor_products = floor_chains * floor_steps * lanes;

// Unfused multiplies and adds from registers. The empty asm hides a value from the optimiser.
void multiply_and_add() {
  using Register [[gnu::vector_size(lanes * sizeof(double))]] = double;
  // Each chain runs 0, 0.5, 0.75, 0.875 and on towards 1, so no value overflows or becomes
  // subnormal.
  const Register half = Register{} + 0.5;
  Register chains[floor_chains] = {};
  for (int step = 0; step < floor_steps; ++step) {
#pragma GCC unroll floor_chains
    for (Register& x : chains) {
      Register next = x * half + half;
      asm volatile("" : "+x"(next));
      x = next;
    }
  }
}

std::function<void()> call_workload(const reference::Operation& operation) {
  const auto entry =
      reinterpret_cast<decltype(&mexFunction)>(stand_in::module_export("mexFunction"));
  std::vector<mxArray> arguments{stand_in::text(operation.name)};
  for (int i = 0; const reference::Values& input : inputs_of(operation)) {
    const reference::Shape& shape = operation.inputs[i++];
    arguments.push_back(stand_in::dense(shape.rows, shape.columns, input));
  }
  return [=] {
    const mxArray* prhs[1 + trelvo::max_inputs];
    int nrhs = 0;
    // The pointers are collected anew on each call, because a copy of the closure holds its arrays
    // at other addresses.
    for (const mxArray& argument : arguments) prhs[nrhs++] = &argument;
    mxArray* result;
    entry(1, &result, nrhs, prhs);
    delete result;
  };
}

}  // namespace

// The result buffer belongs to the closure: the returned reference is valid only while that
// closure lives, and the next run overwrites it.
std::function<const reference::Values&()> kernel_workload(const reference::Operation& operation,
                                                          trelvo::KernelEntry* kernel) {
  return [kernel, values = inputs_of(operation),
          result = reference::Values(operation.output.rows)]() mutable -> const reference::Values& {
    const double* inputs[trelvo::max_inputs];
    for (int i = 0; const reference::Values& input : values) inputs[i++] = input.data();
    double* const outputs[] = {result.data()};
    kernel(inputs, outputs, nullptr, nullptr, 0);
    return result;
  };
}

Workloads trelvo_workloads() {
  Workloads workloads{{"floor", multiply_and_add}};
  for (const auto& [operation, kernel, products] : subjects) {
    workloads[operation.name + "/kernel"] = kernel_workload(operation, kernel);
    workloads[operation.name + "/call"] = call_workload(operation);
    workloads[operation.name + "/allocation"] = [rows = operation.output.rows] {
      delete mxCreateSparse(rows, 1, rows, 0);
    };
  }
  return workloads;
}

void print_table(const Microseconds& best) {
  // A missing time becomes NaN, which carries through the subtraction and the quotients, so cells
  // that depend on it show a dash as well.
  const auto time = [&](const std::string& name) {
    return best.contains(name) ? best.at(name) : NAN;
  };
  std::printf("Microseconds, with %d doubles to a vector. `call` leaves out the host's `alloc`.\n",
              lanes);
  std::printf("%-12s%8s%8s%8s%8s%8s%14s%12s\n", "", "floor", "kernel", "Eigen", "call", "alloc",
              "kernel/floor", "call/floor");
  for (const auto& subject : subjects) {
    const std::string& name = subject.operation.name;
    // Time per floor product, times the subject's products. With four lanes the floor makes 56000
    // products, so calcAB's 8496 take about 15% of its time.
    const double floor = time("floor") / floor_products * subject.products;
    const double kernel = time(name + "/kernel"), allocation = time(name + "/allocation");
    const double call = time(name + "/call") - allocation;

    const auto cell = [](int width, double value) {
      std::isnan(value) ? std::printf("%*s", width, "-") : std::printf("%*.2f", width, value);
    };
    std::printf("%-12s", name.c_str());
    for (double value : {floor, kernel, time(name + "/Eigen"), call, allocation}) cell(8, value);
    cell(14, kernel / floor);
    cell(12, call / floor);
    std::printf("\n");
  }
}

}  // namespace bench
