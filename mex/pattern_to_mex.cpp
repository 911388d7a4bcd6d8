// The result: a sparse array with the pattern's structure and the buffer's values.

#include <algorithm>

#include "mex/conversions.h"

namespace trelvo {

mxArray* pattern_to_mex(ColumnPattern pattern, const double* stored_values) {
  constexpr int real = 0;
  const int columns = column_count(pattern), entries = entry_count(pattern);

  mxArray* array = mxCreateSparse(row_count(pattern), columns, entries, real);
  std::copy_n(column_starts(pattern), columns + 1, mxGetJc(array));
  std::copy_n(row_indices(pattern), entries, mxGetIr(array));
  if (stored_values) std::copy_n(stored_values, entries, static_cast<double*>(mxGetData(array)));
  return array;
}

}  // namespace trelvo
