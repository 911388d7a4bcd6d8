// The shapes of all arguments and results, as nonzero patterns in compressed-column form.
#pragma once

#include <array>
#include <cstdint>

#include "kernels/kernels.h"

namespace trelvo {

// A constant table of: the row count, the column count, column_count + 1 column starts, and the row
// of each stored entry. Column c owns the entries column_starts[c] .. column_starts[c + 1] - 1.
using ColumnPattern = const std::int32_t*;

constexpr int row_count(ColumnPattern p) { return p[0]; }
constexpr int column_count(ColumnPattern p) { return p[1]; }
constexpr const std::int32_t* column_starts(ColumnPattern p) { return p + 2; }
constexpr const std::int32_t* row_indices(ColumnPattern p) { return p + 3 + column_count(p); }
constexpr int entry_count(ColumnPattern p) { return column_starts(p)[column_count(p)]; }

// The table that stores every entry. Being inline, each shape has one address in all sources.
template <int rows, int columns>
inline constexpr auto dense_table = [] {
  std::array<std::int32_t, 3 + columns + rows * columns> table{rows, columns};
  int next = 2;
  for (int c = 0; c <= columns; ++c) table[next++] = c * rows;
  for (int k = 0; k < rows * columns; ++k) table[next++] = k % rows;
  return table;
}();

inline constexpr ColumnPattern pattern_12x12 = dense_table<nx, nx>.data();
inline constexpr ColumnPattern pattern_12x6 = dense_table<nx, nu>.data();
inline constexpr ColumnPattern pattern_6x6 = dense_table<nu, nu>.data();
inline constexpr ColumnPattern pattern_12x1 = dense_table<nx, 1>.data();
inline constexpr ColumnPattern pattern_240x1 = dense_table<controls_length, 1>.data();
inline constexpr ColumnPattern pattern_480x1 = dense_table<states_length, 1>.data();
inline constexpr ColumnPattern pattern_720x1 = dense_table<primal_length, 1>.data();
inline constexpr ColumnPattern pattern_1200x1 = dense_table<primal_dual_length, 1>.data();

}  // namespace trelvo
