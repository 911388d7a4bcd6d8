// ATQATS = -[c_1; ...; c_N], where c_N = QN x_N and c_k = Q x_k + S u_k + A' c_{k+1}.
// The costate c_k is the multiplier lam_{k-1}.
//
// The recurrence is linear and runs as two sweeps, c_k = ATQ_k + ATS_k, one driven by the states
// and one by the controls. They must stay apart: a single sweep would round differently.

#include "kernels/blocks.h"
#include "kernels/kernels.h"

namespace trelvo {

int calcATQATS(const double* const* inputs, double* const* outputs, int*, double*, int) {
  // Everything is read before anything is written, so the result may overwrite an input.
  const auto At = transpose(load<nx, nx>(inputs[0]));
  const auto Q = load<nx, nx>(inputs[1]);
  const auto QN = load<nx, nx>(inputs[2]);
  const auto x = load_stages<nx, 1, N>(inputs[3]);
  const auto S = load<nx, nu>(inputs[4]);
  const auto u = load_stages<nu, 1, N - 1>(inputs[5], nu);  // u_0 is never read
  double* ATQATS = outputs[0];

  // Each stage sums in a local: summed in place, beside the column it reads, GCC 14 makes it slow.
  Matrix<nx, N + 1> ATQ;
  ATQ[N] = product(QN, x[N]);
  for (int k = N - 1; k >= 1; --k) {
    auto sum = product(Q, x[k]);
    add_product_backwards(sum, At, ATQ[k + 1]);
    ATQ[k] = sum;
  }

  Matrix<nx, N> ATS;
  ATS[N - 1] = product(S, u[N - 1]);
  for (int k = N - 2; k >= 1; --k) {
    auto sum = product(S, u[k]);
    add_product_backwards(sum, At, ATS[k + 1]);
    ATS[k] = sum;
  }

  for (int k = 1; k <= N; ++k) {
    auto costate = ATQ[k];
    if (k < N) add(costate, ATS[k]);
    append(ATQATS, negated(costate));
  }
  return 0;
}

}  // namespace trelvo
