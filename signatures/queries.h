// Nine functions for each operation that report its signature at run time.
#pragma once

#include "signatures/signatures.h"

namespace trelvo {

// An index out of range gives a null name and a null pattern.
Operand input_at(const Signature& signature, int i);
Operand output_at(const Signature& signature, int i);

// Writes each count whose pointer is not null, and returns 0.
int report_work_sizes(const Signature& signature, int* input_slots, int* output_slots,
                      int* aux_work_length, int* real_work_length);

// For calcAB this defines calcAB_reserved_hook_1, calcAB_reserved_hook_2, calcAB_input_count,
// calcAB_output_count, calcAB_input_name, calcAB_output_name, calcAB_input_pattern,
// calcAB_output_pattern and calcAB_work_sizes; likewise for the other four. Nothing in the module
// calls them, so `used` is what keeps them in it.
#define TRELVO_QUERIES(op)                                                                        \
  [[gnu::used]] inline void op##_reserved_hook_1() {}                                             \
  [[gnu::used]] inline void op##_reserved_hook_2() {}                                             \
  [[gnu::used]] inline int op##_input_count() { return op##_signature.work_sizes.input_slots; }   \
  [[gnu::used]] inline int op##_output_count() { return op##_signature.work_sizes.output_slots; } \
  [[gnu::used]] inline const char* op##_input_name(int i) {                                       \
    return input_at(op##_signature, i).name;                                                      \
  }                                                                                               \
  [[gnu::used]] inline const char* op##_output_name(int i) {                                      \
    return output_at(op##_signature, i).name;                                                     \
  }                                                                                               \
  [[gnu::used]] inline ColumnPattern op##_input_pattern(int i) {                                  \
    return input_at(op##_signature, i).pattern;                                                   \
  }                                                                                               \
  [[gnu::used]] inline ColumnPattern op##_output_pattern(int i) {                                 \
    return output_at(op##_signature, i).pattern;                                                  \
  }                                                                                               \
  [[gnu::used]] inline int op##_work_sizes(int* inputs, int* outputs, int* aux, int* real) {      \
    return report_work_sizes(op##_signature, inputs, outputs, aux, real);                         \
  }

TRELVO_QUERIES(calcAB)
TRELVO_QUERIES(calcATQATS)
TRELVO_QUERIES(calcGp)
TRELVO_QUERIES(calcGrad)
TRELVO_QUERIES(calcHp)

#undef TRELVO_QUERIES

}  // namespace trelvo
