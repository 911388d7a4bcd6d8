// grad = H zs, with A x0s added to the rows of lam_0.

#include "kernels/kernels.h"
#include "kernels/kkt_rows.h"

namespace trelvo {

int calcGrad(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const auto H = load_kkt_matrix(inputs);
  const auto z = load_primal_dual(inputs[6]);
  const auto x0 = load<nx, 1>(inputs[7])[0];
  double* grad = outputs[0];

  for (int k = 0; k < N; ++k) append(grad, control_rows(H, z, k));
  for (int k = 1; k < N; ++k) append(grad, state_rows(H, z, k));
  append(grad, terminal_rows(H, z));
  for (int k = 0; k < N; ++k) {
    auto rows = multiplier_rows(H, z, k);
    // A x_0 is a chain of its own, added to the finished rows of H zs.
    if (k == 0) add(rows, product(H.A, x0));
    append(grad, rows);
  }
  return 0;
}

}  // namespace trelvo
