// dest[k] = the element of the argument that lies at the pattern's entry k.

#include <algorithm>
#include <cstdint>

#include "mex/conversions.h"

namespace trelvo {
namespace {

// A sparse argument: column j stores the values at positions starts[j] .. starts[j + 1] - 1.
struct Sparse {
  const double* values;
  const std::uint64_t* starts;
  const std::uint64_t* rows;
};

// Clears those elements of a dense column that column c of the pattern will pick.
void clear_column(double* column, ColumnPattern pattern, int c) {
  const std::int32_t *starts = column_starts(pattern), *rows = row_indices(pattern);
  for (int k = starts[c]; k < starts[c + 1]; ++k) column[rows[k]] = 0.0;
}

// Picks the entries of column c of the pattern from a dense column.
void gather_column(const double* column, double* dest, ColumnPattern pattern, int c) {
  const std::int32_t *starts = column_starts(pattern), *rows = row_indices(pattern);
  for (int k = starts[c]; k < starts[c + 1]; ++k) dest[k] = column[rows[k]];
}

// Also serves a transposed vector, whose values lie in the same order either way round.
void from_dense(const double* values, double* dest, ColumnPattern pattern) {
  for (int c = 0; c < column_count(pattern); ++c) {
    gather_column(values + c * row_count(pattern), dest, pattern, c);
  }
}

// Spreads each column out in `scratch` and picks from there.
void from_sparse(Sparse source, double* dest, ColumnPattern pattern, double* scratch) {
  for (int c = 0; c < column_count(pattern); ++c) {
    clear_column(scratch, pattern, c);
    for (auto i = source.starts[c]; i < source.starts[c + 1]; ++i) {
      scratch[source.rows[i]] = source.values[i];
    }
    gather_column(scratch, dest, pattern, c);
  }
}

// The argument's columns are the pattern's rows, so the whole vector is spread out at once.
void from_sparse_transposed(Sparse source, double* dest, ColumnPattern pattern, double* scratch) {
  const int rows = row_count(pattern);
  for (int c = 0; c < column_count(pattern); ++c) clear_column(scratch + c * rows, pattern, c);
  for (int j = 0; j < rows; ++j) {
    for (auto i = source.starts[j]; i < source.starts[j + 1]; ++i) {
      scratch[j + source.rows[i] * rows] = source.values[i];
    }
  }
  from_dense(scratch, dest, pattern);
}

}  // namespace

double* from_mex(const mxArray* source, double* dest, ColumnPattern pattern, double* scratch) {
  if (!mxIsDouble(source) || mxGetNumberOfDimensions(source) != 2) {
    mexErrMsgIdAndTxt(error_identifier,
                      "\"from_mex\" failed: Not a two-dimensional matrix of double precision.");
  }
  const std::uint64_t m = mxGetM(source), n = mxGetN(source);
  const auto* values = static_cast<const double*>(mxGetData(source));
  const bool is_sparse = mxIsSparse(source);
  const Sparse sparse = is_sparse ? Sparse{values, mxGetJc(source), mxGetIr(source)} : Sparse{};

  const std::uint64_t rows = row_count(pattern), columns = column_count(pattern);
  const bool same_shape = m == rows && n == columns;
  const bool transposed_vector = m == columns && n == rows && (columns == 1 || rows == 1);

  if (n == 1 && m == 1) {
    const bool has_value = !is_sparse || sparse.starts[1] != 0;
    fill_values(dest, entry_count(pattern), has_value ? values[0] : 0.0);
  } else if (!same_shape && !transposed_vector) {
    mexErrMsgIdAndTxt(error_identifier, "\"from_mex\" failed: Dimension mismatch.");
  } else if (!is_sparse) {
    from_dense(values, dest, pattern);
  } else if (same_shape) {
    from_sparse(sparse, dest, pattern, scratch);
  } else {
    from_sparse_transposed(sparse, dest, pattern, scratch);
  }
  return dest;
}

void fill_values(double* destination, int count, double value) {
  if (destination) std::fill_n(destination, count, value);
}

}  // namespace trelvo
