// Five building blocks for one linear-quadratic optimal-control problem:
//
//   minimise    sum_{k=0..N-1} 1/2 u_k' R u_k
//             + sum_{k=1..N-1} (1/2 x_k' Q x_k + x_k' S u_k) + 1/2 x_N' QN x_N
//   subject to  A x_k + B u_k - x_{k+1} = 0, with multiplier lam_k, for k = 0..N-1.
//
// G is the Hessian of the cost, C the Jacobian of the dynamics and H = [G C'; C 0]. Matrices are
// column-major. R, Q and QN enter G as they are given, also when they are not symmetric.
//
// Every element of every result is one fixed chain of rounded products and sums, so every bit of
// it is fixed, except the sign and payload of a NaN.
#pragma once

namespace trelvo {

inline constexpr int N = 40;   // stages
inline constexpr int nx = 12;  // states
inline constexpr int nu = 6;   // controls

inline constexpr int controls_length = N * nu;                            // u_0 .. u_{N-1}
inline constexpr int states_length = N * nx;                              // x_1 .. x_N
inline constexpr int primal_length = controls_length + states_length;     // controls, states
inline constexpr int primal_dual_length = primal_length + states_length;  // then lam_0 .. lam_{N-1}

// The calling form of every kernel. A null inputs[i] stands for an array of +0.0, and a null
// outputs[0] for a result that is not wanted. The result must not overlap an input, unless the
// kernel says otherwise. These five ignore the last three arguments, keep no state and return 0.
using KernelEntry = int(const double* const* inputs, double* const* outputs, int* aux_work,
                        double* real_work, int reserved_arg);

// (As, Bs, us) -> -[x_1; ...; x_N], the states that the controls drive from x_0 = 0.
KernelEntry calcAB;

// (As, Qs, QNs, xs, Ss, us) -> -[lam_0; ...; lam_{N-1}], the costates. May overwrite an input.
KernelEntry calcATQATS;

// (Qs, QNs, Rs, Ss, vs) -> G vs, for a primal vector vs.
KernelEntry calcGp;

// (As, Bs, Qs, QNs, Rs, Ss, ps) -> H ps, for a primal-dual vector ps.
KernelEntry calcHp;

// (As, Bs, Qs, QNs, Rs, Ss, zs, x0s) -> H zs, with A x0s added to the rows of lam_0.
KernelEntry calcGrad;

}  // namespace trelvo
