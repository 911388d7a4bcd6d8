// The block operations that the kernels are written in: every inner loop and every compiler hint.
//
// Each row of a result is one chain of rounded operations whose order must not change. The chains
// of different rows are independent, though, so the rows of a block advance side by side, one
// column at a time. That is the only direction in which anything here is vectorised.
#pragma once

#include <array>
#include <cstddef>

#include "kernels/strict_arithmetic.h"

namespace trelvo {

template <std::size_t rows>
using Vector = std::array<double, rows>;

// Column-major: M[j] is column j. A sequence of vectors is a matrix with one column per stage.
template <std::size_t rows, std::size_t columns>
using Matrix = std::array<Vector<rows>, columns>;

// Calls step(i) for every row i, several rows at a time.
template <std::size_t rows>
[[gnu::always_inline]] inline void for_each_row(auto step) {
#pragma omp simd
  for (std::size_t i = 0; i < rows; ++i) step(i);
}

// Reads the vectors v_first .. v_last, which start at input[offset], so that v[k] is v_k. A null
// input reads as +0.0. The columns before `first` are not set.
template <std::size_t rows, std::size_t first, std::size_t last>
[[gnu::always_inline]] inline auto load_stages(const double* input, std::size_t offset = 0) {
  Matrix<rows, last + 1> v;
  for (std::size_t k = first; k <= last; ++k, offset += rows) {
    if (input) {
      for_each_row<rows>([&](auto i) { v[k][i] = input[offset + i]; });
    } else {
      v[k].fill(0.0);
    }
  }
  return v;
}

template <std::size_t rows, std::size_t columns>
[[gnu::always_inline]] inline Matrix<rows, columns> load(const double* input) {
  return load_stages<rows, 0, columns - 1>(input);
}

// Appends a block to the result and moves `output` past it. A null output takes nothing.
template <std::size_t rows>
[[gnu::always_inline]] inline void append(double*& output, const Vector<rows>& block) {
  if (!output) return;
  for_each_row<rows>([&](auto i) { output[i] = block[i]; });
  output += rows;
}

template <std::size_t rows, std::size_t columns>
[[gnu::always_inline]] inline auto transpose(const Matrix<rows, columns>& M) {
  Matrix<columns, rows> Mt;
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < columns; ++j) Mt[i][j] = M[j][i];
  }
  return Mt;
}

// sum += v
template <std::size_t rows>
[[gnu::always_inline]] inline void add(Vector<rows>& sum, const Vector<rows>& v) {
  for_each_row<rows>([&](auto i) { sum[i] += v[i]; });
}

// sum -= v
template <std::size_t rows>
[[gnu::always_inline]] inline void subtract(Vector<rows>& sum, const Vector<rows>& v) {
  for_each_row<rows>([&](auto i) { sum[i] -= v[i]; });
}

// -v as a flip of the sign, which turns +0.0 into -0.0 where 0.0 - v would not.
template <std::size_t rows>
[[gnu::always_inline]] inline Vector<rows> negated(const Vector<rows>& v) {
  Vector<rows> result;
  for_each_row<rows>([&](auto i) { result[i] = -v[i]; });
  return result;
}

// sum += M v, term by term from column `first` on. This continues each row's chain, and so rounds
// differently from add(sum, product(M, v)).
template <std::size_t first = 0, std::size_t rows, std::size_t columns>
[[gnu::always_inline]] inline void add_product(Vector<rows>& sum, const Matrix<rows, columns>& M,
                                               const Vector<columns>& v) {
#pragma GCC unroll 12
  for (std::size_t j = first; j < columns; ++j) {
    for_each_row<rows>([&](auto i) { sum[i] += M[j][i] * v[j]; });
  }
}

// sum += M v, term by term from the last column to the first.
template <std::size_t rows, std::size_t columns>
[[gnu::always_inline]] inline void add_product_backwards(Vector<rows>& sum,
                                                         const Matrix<rows, columns>& M,
                                                         const Vector<columns>& v) {
#pragma GCC unroll 12
  for (std::size_t j = columns; j > 0; --j) {
    for_each_row<rows>([&](auto i) { sum[i] += M[j - 1][i] * v[j - 1]; });
  }
}

// M v. A chain starts from its first product: started from 0.0, it could never give -0.0.
template <std::size_t rows, std::size_t columns>
[[gnu::always_inline]] inline Vector<rows> product(const Matrix<rows, columns>& M,
                                                   const Vector<columns>& v) {
  Vector<rows> sum;
  for_each_row<rows>([&](auto i) { sum[i] = M[0][i] * v[0]; });
  add_product<1>(sum, M, v);
  return sum;
}

}  // namespace trelvo
