// What each operation takes and gives. The queries, the buffer layouts, the text drivers and the
// MEX wrappers all derive from these five constants.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "kernels/kernels.h"
#include "signatures/patterns.h"

namespace trelvo {

// An input or the result.
struct Operand {
  const char* name;
  ColumnPattern pattern;
};

struct WorkSizes {
  std::int32_t input_slots;
  std::int32_t output_slots;
  std::int32_t aux_work_length;
  std::int32_t real_work_length;
};

inline constexpr int max_inputs = 8;

struct Signature {
  const char* name;
  KernelEntry* kernel;
  std::array<Operand, max_inputs> inputs;  // the first work_sizes.input_slots of them
  Operand output;
  WorkSizes work_sizes;
};

consteval Signature make_signature(const char* name, KernelEntry* kernel,
                                   std::initializer_list<Operand> inputs, Operand output,
                                   int real_work_length) {
  Signature signature{name, kernel, {}, output, {0, 1, 0, real_work_length}};
  for (Operand input : inputs) signature.inputs[signature.work_sizes.input_slots++] = input;
  return signature;
}

inline constexpr Operand As{"As", pattern_12x12};
inline constexpr Operand Bs{"Bs", pattern_12x6};
inline constexpr Operand Qs{"Qs", pattern_12x12};
inline constexpr Operand QNs{"QNs", pattern_12x12};
inline constexpr Operand Rs{"Rs", pattern_6x6};
inline constexpr Operand Ss{"Ss", pattern_12x6};
inline constexpr Operand x0s{"x0s", pattern_12x1};
inline constexpr Operand us{"us", pattern_240x1};
inline constexpr Operand xs{"xs", pattern_480x1};
inline constexpr Operand vs{"vs", pattern_720x1};
inline constexpr Operand ps{"ps", pattern_1200x1};
inline constexpr Operand zs{"zs", pattern_1200x1};

// The last number is the length of the work region. The kernels need none of it, but callers are
// told these lengths, and the MEX wrappers convert sparse arguments there.
inline constexpr Signature calcAB_signature =
    make_signature("calcAB", calcAB, {As, Bs, us}, {"AB", pattern_480x1}, 246);
inline constexpr Signature calcATQATS_signature = make_signature(
    "calcATQATS", calcATQATS, {As, Qs, QNs, xs, Ss, us}, {"ATQATS", pattern_480x1}, 1298);
inline constexpr Signature calcGp_signature =
    make_signature("calcGp", calcGp, {Qs, QNs, Rs, Ss, vs}, {"Gp", pattern_720x1}, 908);
inline constexpr Signature calcGrad_signature = make_signature(
    "calcGrad", calcGrad, {As, Bs, Qs, QNs, Rs, Ss, zs, x0s}, {"grad", pattern_1200x1}, 1610);
inline constexpr Signature calcHp_signature =
    make_signature("calcHp", calcHp, {As, Bs, Qs, QNs, Rs, Ss, ps}, {"Hp", pattern_1200x1}, 1610);

// What the console and the gateway both say to a command that names none of the above.
inline constexpr char command_message[] =
    "First input should be a command string. Possible values: "
    "'calcAB' 'calcATQATS' 'calcGp' 'calcGrad' 'calcHp'";

}  // namespace trelvo
