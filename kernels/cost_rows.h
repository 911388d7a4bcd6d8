// The rows of G v, stage by stage, for the cost Hessian G and a primal vector v = [u; x].
// Each row takes its terms in the order in which their factors stand in v.
#pragma once

#include "kernels/blocks.h"
#include "kernels/kernels.h"

namespace trelvo {

struct CostHessian {
  Matrix<nx, nx> Q, QN;
  Matrix<nu, nu> R;
  Matrix<nx, nu> S;
  Matrix<nu, nx> St = transpose(S);
};

struct Primal {
  Matrix<nu, N> u;      // u_0 .. u_{N-1}
  Matrix<nx, N + 1> x;  // x_1 .. x_N; x[0] is not set
};

// From the four inputs Qs, QNs, Rs, Ss.
inline CostHessian load_cost_hessian(const double* const* inputs) {
  return {.Q = load<nx, nx>(inputs[0]),
          .QN = load<nx, nx>(inputs[1]),
          .R = load<nu, nu>(inputs[2]),
          .S = load<nx, nu>(inputs[3])};
}

inline Primal load_primal(const double* input) {
  return {.u = load<nu, N>(input), .x = load_stages<nx, 1, N>(input, controls_length)};
}

// The rows of u_k: R u_k + S' x_k. The initial state enters no cost.
inline Vector<nu> control_rows(const CostHessian& G, const Primal& v, int k) {
  auto rows = product(G.R, v.u[k]);
  if (k > 0) add_product(rows, G.St, v.x[k]);
  return rows;
}

// The rows of x_k, for k < N: S u_k + Q x_k.
inline Vector<nx> state_rows(const CostHessian& G, const Primal& v, int k) {
  auto rows = product(G.S, v.u[k]);
  add_product(rows, G.Q, v.x[k]);
  return rows;
}

// The rows of x_N: QN x_N.
inline Vector<nx> terminal_rows(const CostHessian& G, const Primal& v) {
  return product(G.QN, v.x[N]);
}

}  // namespace trelvo
