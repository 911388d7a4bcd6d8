/*
 * Evaluates the five operations with fixed-size Eigen products, as a yardstick for the benchmark.
 * Matrices are copied into locals, while stage sequences and results are mapped where they lie, so
 * a result must not overlap a mapped input. calcGrad calls calcHp, which calls calcGp, and each
 * caller adds its own terms to what the callee has stored in outputs[0].
 */
#include "bench/eigen_peer.h"

#include <Eigen/Core>

namespace eigen_peer {
namespace {

using trelvo::controls_length, trelvo::primal_length, trelvo::N, trelvo::nu, trelvo::nx;

template <int rows, int columns>
using Matrix = Eigen::Matrix<double, rows, columns>;

// One column for each stage: column k holds u_k, x_{k+1} or lam_k.
template <int rows>
using Input = Eigen::Map<const Matrix<rows, N>>;
template <int rows>
using Output = Eigen::Map<Matrix<rows, N>>;

}  // namespace

int calcAB(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const Matrix<nx, nx> A(inputs[0]);
  const Matrix<nx, nu> B(inputs[1]);
  const Input<nu> u(inputs[2]);
  Output<nx> AB(outputs[0]);

  AB.col(0) = -B.lazyProduct(u.col(0));
  // Column k - 1 already holds -x_k, so the A term enters with a plus and only the B term is
  // subtracted. With scalars A = 2, B = 1 and u = 3, 4 the columns are -3 and 2 * -3 - 4 = -10.
  for (int k = 1; k < N; ++k) AB.col(k) = A.lazyProduct(AB.col(k - 1)) - B.lazyProduct(u.col(k));
  return 0;
}

// One sweep where trelvo has two, and so 28% fewer products.
int calcATQATS(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const Matrix<nx, nx> At = Matrix<nx, nx>(inputs[0]).transpose(), Q(inputs[1]), QN(inputs[2]);
  const Matrix<nx, nu> S(inputs[4]);
  const Input<nx> x(inputs[3]);
  const Input<nu> u(inputs[5]);
  Output<nx> ATQATS(outputs[0]);

  ATQATS.col(N - 1) = -QN.lazyProduct(x.col(N - 1));
  // Runs backwards because column k - 1 needs the finished column k. x starts at stage 1 and u at
  // stage 0, so x.col(k - 1) and u.col(k) belong to the same stage.
  for (int k = N - 1; k >= 1; --k) {
    ATQATS.col(k - 1) =
        At.lazyProduct(ATQATS.col(k)) - (Q.lazyProduct(x.col(k - 1)) + S.lazyProduct(u.col(k)));
  }
  return 0;
}

int calcGp(const double* const* inputs, double* const* outputs, int*, double*, int) {
  const Matrix<nx, nx> Q(inputs[0]), QN(inputs[1]);
  const Matrix<nu, nu> R(inputs[2]);
  const Matrix<nx, nu> S(inputs[3]);
  const Matrix<nu, nx> St = S.transpose();
  const Input<nu> u(inputs[4]);
  const Input<nx> x(inputs[4] + controls_length);
  Output<nu> Gu(outputs[0]);
  Output<nx> Gx(outputs[0] + controls_length);

  Gu.col(0) = R.lazyProduct(u.col(0));
  for (int k = 1; k < N; ++k) {
    Gu.col(k) = R.lazyProduct(u.col(k)) + St.lazyProduct(x.col(k - 1));
    Gx.col(k - 1) = S.lazyProduct(u.col(k)) + Q.lazyProduct(x.col(k - 1));
  }
  Gx.col(N - 1) = QN.lazyProduct(x.col(N - 1));
  return 0;
}

int calcHp(const double* const* inputs, double* const* outputs, int*, double*, int) {
  // Shifted by two, the inputs line up with calcGp's, whose vector is then inputs[6]. It assigns
  // the 720 primal rows, so it must run before the += below.
  calcGp(inputs + 2, outputs, nullptr, nullptr, 0);

  const Matrix<nx, nx> A(inputs[0]), At = A.transpose();
  const Matrix<nx, nu> B(inputs[1]);
  const Matrix<nu, nx> Bt = B.transpose();
  const Input<nu> u(inputs[6]);
  const Input<nx> x(inputs[6] + controls_length), lam(inputs[6] + primal_length);
  Output<nu> Hu(outputs[0]);
  Output<nx> Hx(outputs[0] + controls_length), Hlam(outputs[0] + primal_length);

  Hu.col(0) += Bt.lazyProduct(lam.col(0));
  Hlam.col(0) = B.lazyProduct(u.col(0)) - x.col(0);
  for (int k = 1; k < N; ++k) {
    Hu.col(k) += Bt.lazyProduct(lam.col(k));
    Hx.col(k - 1) += At.lazyProduct(lam.col(k)) - lam.col(k - 1);
    Hlam.col(k) = B.lazyProduct(u.col(k)) + A.lazyProduct(x.col(k - 1)) - x.col(k);
  }
  Hx.col(N - 1) -= lam.col(N - 1);
  return 0;
}

int calcGrad(const double* const* inputs, double* const* outputs, int*, double*, int) {
  calcHp(inputs, outputs, nullptr, nullptr, 0);

  const Matrix<nx, nx> A(inputs[0]);
  const Matrix<nx, 1> x0(inputs[7]);
  // The rows of lam_0 come right after the primal rows.
  Output<nx>(outputs[0] + primal_length).col(0) += A.lazyProduct(x0);
  return 0;
}

}  // namespace eigen_peer
