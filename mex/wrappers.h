// One call of an operation: check the counts, convert the arguments, run the kernel, return.
#pragma once

#include "matlab/host.h"
#include "mex/conversions.h"
#include "signatures/call_layout.h"
#include "signatures/signatures.h"

namespace trelvo {

// argv holds the argc arguments after the command. The result goes to plhs[0] also when nlhs is 0:
// the host always has room for one, and makes it `ans`. An error leaves plhs unwritten.
using MexWrapper = void(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv);

MexWrapper calcAB_mex_wrapper;
MexWrapper calcATQATS_mex_wrapper;
MexWrapper calcGp_mex_wrapper;
MexWrapper calcGrad_mex_wrapper;
MexWrapper calcHp_mex_wrapper;

[[noreturn]] void raise_too_many(const char* operation, const char* kind, int count, int limit);
[[noreturn]] void raise_kernel_failure(const char* operation);

// The body of all five.
template <const Signature& signature>
void mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  constexpr int input_count = signature.work_sizes.input_slots;
  constexpr int output_count = signature.work_sizes.output_slots;
  if (argc > input_count) raise_too_many(signature.name, "input", argc, input_count);
  if (nlhs > output_count) raise_too_many(signature.name, "output", nlhs, output_count);

  constexpr CallLayout layout = call_layout(signature);
  double call_buffer[layout.length];
  double* const work = call_buffer + layout.work;

  // Inputs that are left out stay null, which the kernel reads as zeros.
  const double* inputs[input_count] = {};
  for (int i = 0; i < argc; ++i) {
    double* const slot = call_buffer + layout.inputs[i];
    inputs[i] = from_mex(argv[i], slot, signature.inputs[i].pattern, work);
  }

  double* const outputs[] = {call_buffer + layout.output};
  const int status = signature.kernel(inputs, outputs, nullptr, work, 0);
  if (status != 0) raise_kernel_failure(signature.name);
  plhs[0] = pattern_to_mex(signature.output.pattern, outputs[0]);
}

}  // namespace trelvo
