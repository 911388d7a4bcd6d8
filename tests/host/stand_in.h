// A stand-in for MATLAB: its arrays, its errors and its loader.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matlab/host.h"

struct mxArray {
  enum class Type { dense, sparse, text, single } type;
  std::vector<std::uint64_t> dimensions;
  std::vector<double> values{};
  std::vector<std::uint64_t> starts{}, rows{};  // of a sparse array
  std::string text{};
};

namespace stand_in {

// What mxCreateSparse fills new storage with, so that a test sees what the module left out.
inline constexpr int unwritten = 99;

inline mxArray text(const std::string& characters) {
  return {.type = mxArray::Type::text, .dimensions = {1, characters.size()}, .text = characters};
}

inline mxArray dense(std::uint64_t m, std::uint64_t n, const std::vector<double>& values) {
  return {.type = mxArray::Type::dense, .dimensions = {m, n}, .values = values};
}

// From the same column-major values as `dense`; it stores those that are not zero.
inline mxArray sparse(std::uint64_t m, std::uint64_t n, const std::vector<double>& values) {
  mxArray array{.type = mxArray::Type::sparse, .dimensions = {m, n}, .starts = {0}};
  for (std::uint64_t j = 0; j < n; ++j) {
    for (std::uint64_t i = 0; i < m; ++i) {
      if (values[i + m * j] == 0) continue;
      array.rows.push_back(i);
      array.values.push_back(values[i + m * j]);
    }
    array.starts.push_back(array.rows.size());
  }
  return array;
}

struct Error {
  std::string identifier, format, message;
};

// The two ways in which a host may leave its error calls.
enum class Exit { exception, long_jump };

// Runs `call`. If that raises an error, leaves it by `exit` and fills `error`.
extern "C" void stand_in_try(const std::function<void()>& call, Exit exit, Error& error);

// An export of the module that the build made, loaded from its file. Throws if either is missing.
void* module_export(const char* name);

}  // namespace stand_in
