// Between the host's arrays and pattern-shaped buffers, which hold one double for each stored entry
// of a pattern, column by column. Values pass unchanged, bit for bit.
#pragma once

#include "matlab/host.h"
#include "signatures/patterns.h"

namespace trelvo {

// The identifier of every error that the conversions and the wrappers raise.
inline constexpr char error_identifier[] = "Ortavi:RuntimeError";

// Fills and returns `dest`, or raises an error before it writes anything. `source` is a dense or
// sparse double array, of which the real part is read: of the pattern's shape, the pattern's vector
// in the other orientation, or 1x1, which stands for every entry. `scratch` has room for one column
// of a matrix pattern, or for the whole of a vector.
double* from_mex(const mxArray* source, double* dest, ColumnPattern pattern, double* scratch);

// Stores `value` `count` times. A null destination takes nothing.
void fill_values(double* destination, int count, double value);

// A new real sparse array that stores every entry of the pattern, zeros included. With null
// `stored_values`, its values are left as the host made them.
mxArray* pattern_to_mex(ColumnPattern pattern, const double* stored_values);

}  // namespace trelvo
