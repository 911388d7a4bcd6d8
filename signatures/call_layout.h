// The layout of a call_buffer, the one array of doubles that a call works in: a slot for each
// input, then the output slot, then the work region, without gaps.
#pragma once

#include <array>

#include "signatures/signatures.h"

namespace trelvo {

// Offsets and length in doubles.
struct CallLayout {
  std::array<int, max_inputs> inputs;
  int output;
  int work;
  int length;
};

constexpr CallLayout call_layout(const Signature& signature) {
  CallLayout layout{};
  int offset = 0;
  for (int i = 0; i < signature.work_sizes.input_slots; ++i) {
    layout.inputs[i] = offset;
    offset += entry_count(signature.inputs[i].pattern);
  }
  layout.output = offset;
  layout.work = layout.output + entry_count(signature.output.pattern);
  layout.length = layout.work + signature.work_sizes.real_work_length;
  return layout;
}

}  // namespace trelvo
