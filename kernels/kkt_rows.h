// The rows of H p, stage by stage, for the KKT matrix H = [G C'; C 0] and a primal-dual vector
// p = [v; lam]. Each row takes its terms in the order in which their factors stand in p, so the
// terms of C' lam continue the sums of G v.
#pragma once

#include "kernels/blocks.h"
#include "kernels/cost_rows.h"
#include "kernels/kernels.h"

namespace trelvo {

struct KktMatrix {
  Matrix<nx, nx> A;
  Matrix<nx, nu> B;
  CostHessian G;
  Matrix<nx, nx> At = transpose(A);
  Matrix<nu, nx> Bt = transpose(B);
};

struct PrimalDual {
  Primal v;
  Matrix<nx, N> lam;  // lam_0 .. lam_{N-1}
};

// From the six inputs As, Bs, Qs, QNs, Rs, Ss.
inline KktMatrix load_kkt_matrix(const double* const* inputs) {
  return {.A = load<nx, nx>(inputs[0]),
          .B = load<nx, nu>(inputs[1]),
          .G = load_cost_hessian(inputs + 2)};
}

inline PrimalDual load_primal_dual(const double* input) {
  return {.v = load_primal(input), .lam = load_stages<nx, 0, N - 1>(input, primal_length)};
}

// The rows of u_k: (G v) + B' lam_k.
inline Vector<nu> control_rows(const KktMatrix& H, const PrimalDual& p, int k) {
  auto rows = control_rows(H.G, p.v, k);
  add_product(rows, H.Bt, p.lam[k]);
  return rows;
}

// The rows of x_k, for k < N: (G v) - lam_{k-1} + A' lam_k.
inline Vector<nx> state_rows(const KktMatrix& H, const PrimalDual& p, int k) {
  auto rows = state_rows(H.G, p.v, k);
  subtract(rows, p.lam[k - 1]);
  add_product(rows, H.At, p.lam[k]);
  return rows;
}

// The rows of x_N: (G v) - lam_{N-1}.
inline Vector<nx> terminal_rows(const KktMatrix& H, const PrimalDual& p) {
  auto rows = terminal_rows(H.G, p.v);
  subtract(rows, p.lam[N - 1]);
  return rows;
}

// The rows of lam_k: B u_k + A x_k - x_{k+1}, without x_0. The products come in calcAB's order,
// so for calcAB's states, if finite, these rows are exactly zero.
inline Vector<nx> multiplier_rows(const KktMatrix& H, const PrimalDual& p, int k) {
  auto rows = product(H.B, p.v.u[k]);
  if (k > 0) add_product(rows, H.A, p.v.x[k]);
  subtract(rows, p.v.x[k + 1]);
  return rows;
}

}  // namespace trelvo
