// The array functions. They abort when asked for storage that the array does not have.

#undef NDEBUG
#include <cassert>

#include "tests/host/stand_in.h"

namespace {

using enum mxArray::Type;

bool is_double_matrix(const mxArray* array) {
  return mxIsDouble(array) && array->dimensions.size() == 2;
}

}  // namespace

// A sparse array counts as double too, so a caller needs mxIsSparse as well to learn the layout.
bool mxIsDouble(const mxArray* array) { return array->type == dense || array->type == sparse; }

bool mxIsSparse(const mxArray* array) { return array->type == sparse; }

std::uint64_t mxGetNumberOfDimensions(const mxArray* array) { return array->dimensions.size(); }

// Reads the first dimension unchecked; the array needs at least two for this and mxGetN.
std::uint64_t mxGetM(const mxArray* array) { return array->dimensions[0]; }

std::uint64_t mxGetN(const mxArray* array) { return array->dimensions[1]; }

// The pointer leads into the array's own vector, so it lasts only as long as the array. For a
// sparse array it covers the stored values alone.
void* mxGetData(const mxArray* array) {
  assert(is_double_matrix(array));
  return const_cast<double*>(array->values.data());
}

std::uint64_t* mxGetJc(const mxArray* array) {
  assert(array->type == sparse);
  return const_cast<std::uint64_t*>(array->starts.data());
}

std::uint64_t* mxGetIr(const mxArray* array) {
  assert(array->type == sparse);
  return const_cast<std::uint64_t*>(array->rows.data());
}

// The caller owns the new array. One column with capacity 480 gets 480 values, 480 row indices and
// 2 column starts.
mxArray* mxCreateSparse(std::uint64_t rows, std::uint64_t columns, std::uint64_t capacity,
                        int complexity) {
  assert(complexity == 0);
  return new mxArray{.type = sparse,
                     .dimensions = {rows, columns},
                     .values = std::vector<double>(capacity, stand_in::unwritten),
                     .starts = std::vector<std::uint64_t>(columns + 1, stand_in::unwritten),
                     .rows = std::vector<std::uint64_t>(capacity, stand_in::unwritten)};
}

// A text that is too long is cut short and reported.
int mxGetString(const mxArray* array, char* buffer, std::uint64_t buffer_length) {
  if (array->type != text) return 1;
  // Keeps one place for the terminator, so buffer_length must be at least 1. "calcAB" needs 7:
  // with 6 the buffer receives "calcA" and the function returns 1.
  buffer[array->text.copy(buffer, buffer_length - 1)] = '\0';
  return array->text.size() >= buffer_length;
}
