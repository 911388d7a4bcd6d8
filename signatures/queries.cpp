/*
 * Reads the answers about a signature straight from its constant fields. The index is checked
 * before the array is touched: calcGrad fills all eight input places, so its index 8 would
 * otherwise read past the end.
 */
#include "signatures/queries.h"

namespace trelvo {

Operand input_at(const Signature& signature, int i) {
  return 0 <= i && i < signature.work_sizes.input_slots ? signature.inputs[i] : Operand{};
}

Operand output_at(const Signature& signature, int i) {
  return i == 0 ? signature.output : Operand{};
}

int report_work_sizes(const Signature& signature, int* input_slots, int* output_slots,
                      int* aux_work_length, int* real_work_length) {
  const WorkSizes& sizes = signature.work_sizes;
  if (input_slots) *input_slots = sizes.input_slots;
  if (output_slots) *output_slots = sizes.output_slots;
  if (aux_work_length) *aux_work_length = sizes.aux_work_length;
  if (real_work_length) *real_work_length = sizes.real_work_length;
  return 0;
}

}  // namespace trelvo
