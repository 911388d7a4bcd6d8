// AB = -[x_1; ...; x_N], where x_{k+1} = B u_k + A x_k and x_0 = 0.

#include "kernels/blocks.h"
#include "kernels/kernels.h"

namespace trelvo {

int calcAB(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const auto A = load<nx, nx>(inputs[0]);
  const auto B = load<nx, nu>(inputs[1]);
  const auto u = load<nu, N>(inputs[2]);
  double* AB = outputs[0];

  // A x_0 is left out, not formed with zeros: it would turn -0.0 into +0.0, and Inf in A into NaN.
  auto x = product(B, u[0]);
  append(AB, negated(x));

  for (int k = 1; k < N; ++k) {
    auto next = product(B, u[k]);
    add_product(next, A, x);
    x = next;
    append(AB, negated(x));
  }
  return 0;
}

}  // namespace trelvo
