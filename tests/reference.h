// The five operations as the tests know them: names, shapes and a naive evaluation, one row at a
// time. Nothing here is shared with the product, not even the dimensions.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace reference {

using Values = std::vector<double>;
using Inputs = std::vector<Values>;

struct Shape {
  std::string name;
  int rows;
  int columns;
};

struct Operation {
  std::string name;
  std::vector<Shape> inputs;
  Shape output;
  Values (*evaluate)(const Inputs&);
};

extern const Operation calcAB, calcATQATS, calcGp, calcGrad, calcHp;
inline constexpr std::array operations{&calcAB, &calcATQATS, &calcGp, &calcGrad, &calcHp};

// Every input of the operation, filled with +0.0.
Inputs zeros(const Operation& operation);

// Every input of the operation, filled with seeded random values between -0.5 and 0.5.
Inputs random_inputs(const Operation& operation, unsigned seed);

}  // namespace reference
