// Hp = H ps.

#include "kernels/kernels.h"
#include "kernels/kkt_rows.h"

namespace trelvo {

int calcHp(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const auto H = load_kkt_matrix(inputs);
  const auto p = load_primal_dual(inputs[6]);
  double* Hp = outputs[0];

  for (int k = 0; k < N; ++k) append(Hp, control_rows(H, p, k));
  for (int k = 1; k < N; ++k) append(Hp, state_rows(H, p, k));
  append(Hp, terminal_rows(H, p));
  // By now Hp has moved past the 720 primal rows, so these 480 land behind them, as lam does in p.
  // A null Hp stays null throughout.
  for (int k = 0; k < N; ++k) append(Hp, multiplier_rows(H, p, k));
  return 0;
}

}  // namespace trelvo
