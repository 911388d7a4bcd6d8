// Comparing results bit for bit, and inputs that make that comparison hard to pass.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "tests/reference.h"

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Equal in every bit, except that any NaN matches any other.
inline testing::AssertionResult same_bits(const reference::Values& actual,
                                          const reference::Values& expected) {
  if (actual.size() != expected.size()) {
    return testing::AssertionFailure() << actual.size() << " values, not " << expected.size();
  }
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::isnan(actual[i]) && std::isnan(expected[i])) continue;
    if (std::bit_cast<std::uint64_t>(actual[i]) != std::bit_cast<std::uint64_t>(expected[i])) {
      return testing::AssertionFailure()
             << "element " << i << " is " << actual[i] << ", not " << expected[i];
    }
  }
  return testing::AssertionSuccess();
}

// The kinds are kept apart because they mask one another: a few NaN in a matrix drown a whole
// result, and a sum is -0.0 only if all its terms are.
enum class Kind { ordinary, wide_exponents, subnormal, signed_zeros, non_finite };
inline constexpr Kind kinds[] = {Kind::ordinary, Kind::wide_exponents, Kind::subnormal,
                                 Kind::signed_zeros, Kind::non_finite};

inline reference::Inputs hard_inputs(const reference::Operation& operation, Kind kind,
                                     unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&](std::size_t n) { return static_cast<int>(random() % n); };

  reference::Inputs inputs = reference::random_inputs(operation, seed);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const bool is_vector = operation.inputs[i].columns == 1;
    const double usual_zero = below(2) ? 0.0 : -0.0;
    for (double& value : inputs[i]) {
      switch (kind) {
        case Kind::ordinary:
          break;
        case Kind::wide_exponents:
          value = std::ldexp(value, is_vector ? below(2000) - 980 : below(40) - 30);
          break;
        case Kind::subnormal:
          if (is_vector) value = std::ldexp(value, -1020 - below(50));
          break;
        case Kind::signed_zeros:
          value = below(50) ? usual_zero : -usual_zero;
          break;
        case Kind::non_finite:
          if (below(400) == 0) value = below(3) ? value * inf : NaN;
          break;
      }
    }
  }
  return inputs;
}
