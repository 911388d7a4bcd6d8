// Gp = G vs.

#include "kernels/cost_rows.h"
#include "kernels/kernels.h"

namespace trelvo {

int calcGp(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const auto G = load_cost_hessian(inputs);
  const auto v = load_primal(inputs[4]);
  double* Gp = outputs[0];

  // append moves Gp on, so the blocks must come in the order of v: 240 control rows, 468 state
  // rows, then 12 terminal rows.
  for (int k = 0; k < N; ++k) append(Gp, control_rows(G, v, k));
  for (int k = 1; k < N; ++k) append(Gp, state_rows(G, v, k));
  append(Gp, terminal_rows(G, v));
  return 0;
}

}  // namespace trelvo
