/*
 * Evaluates the five operations one row at a time, as the yardstick for the kernels and the
 * module. Each row is a Chain, and the order of its terms is part of the expected result, because
 * regrouping a floating-point sum can change its last bits. `row_of_G` serves both `multiply_G`
 * and `multiply_H`, and `residual` builds on the latter. The evaluators take their inputs by
 * position, so the lists in the Operation objects must keep the same order.
 */
#include "tests/reference.h"

#include <optional>
#include <random>

namespace reference {
namespace {

// One left-to-right sum, which starts from its first term.
struct Chain {
  // Empty until the first term. Starting from +0.0 instead would turn a sum of -0.0 terms into
  // +0.0. Reading it requires at least one term.
  std::optional<double> sum;

  void add(double term) { sum = sum ? *sum + term : term; }

  // Row i of a matrix with `rows` rows, times v.
  void add_row(const Values& M, int rows, int i, const double* v) {
    // Matrices are stored by column, and the number of columns follows from the size: 72 values in
    // 12 rows make 6.
    for (int j = 0; j < std::ssize(M) / rows; ++j) add(M[i + rows * j] * v[j]);
  }

  // Column i of a matrix with 12 rows, times v.
  void add_column(const Values& M, int i, const double* v) {
    for (int r = 0; r < 12; ++r) add(M[r + 12 * i] * v[r]);
  }

  void add_column_backwards(const Values& M, int i, const double* v) {
    for (int r = 11; r >= 0; --r) add(M[r + 12 * i] * v[r]);
  }
};

Values negated(Values values) {
  for (double& value : values) value = -value;
  return values;
}

Values predict_states(const Inputs& in) {
  const Values &A = in[0], &B = in[1], &us = in[2];
  Values xs(480);
  // Rows must ascend, since a stage reads the finished states of the one before. Row 13 is stage
  // 1, element 1, and uses us from index 6 and xs from index 0.
  for (int row = 0; row < 480; ++row) {
    const int k = row / 12, i = row % 12;
    Chain chain;
    chain.add_row(B, 12, i, &us[6 * k]);
    if (k > 0) chain.add_row(A, 12, i, &xs[12 * (k - 1)]);
    xs[row] = *chain.sum;
  }
  return negated(xs);
}

Values sweep_costates(const Inputs& in) {
  const Values &A = in[0], &Q = in[1], &QN = in[2], &xs = in[3], &S = in[4], &us = in[5];
  Values ATQ(480), ATS(480), costates(480);
  // Rows must descend, since a stage reads the sweeps of the one after it. Row 456 is stage 39 and
  // uses ATQ from index 468 and us from index 234.
  for (int row = 479; row >= 0; --row) {
    const int k = row / 12 + 1, i = row % 12;
    Chain q, s;
    q.add_row(k == 40 ? QN : Q, 12, i, &xs[12 * (k - 1)]);
    if (k < 40) q.add_column_backwards(A, i, &ATQ[12 * k]);
    costates[row] = ATQ[row] = *q.sum;
    if (k == 40) continue;
    s.add_row(S, 12, i, &us[6 * k]);
    // The S sweep begins at stage 39, so that stage has no later value to carry on.
    if (k < 39) s.add_column_backwards(A, i, &ATS[12 * k]);
    ATS[row] = *s.sum;
    // The sweeps recur separately and meet only here; a single combined recurrence would round
    // differently.
    costates[row] = ATQ[row] + ATS[row];
  }
  return negated(costates);
}

Chain row_of_G(int row, const Values& Q, const Values& QN, const Values& R, const Values& S,
               const Values& v) {
  Chain chain;
  if (row < 240) {
    // v holds 40 stages of 6 controls, then the states of stages 1 to 40. Stage k's state
    // therefore starts at 228 + 12 * k, and stage 0 has none.
    const int k = row / 6, i = row % 6;
    chain.add_row(R, 6, i, &v[6 * k]);
    if (k > 0) chain.add_column(S, i, &v[228 + 12 * k]);
  } else {
    const int k = (row - 228) / 12, i = row % 12;
    if (k < 40) chain.add_row(S, 12, i, &v[6 * k]);
    chain.add_row(k < 40 ? Q : QN, 12, i, &v[228 + 12 * k]);
  }
  return chain;
}

Values multiply_G(const Inputs& in) {
  Values Gp(720);
  for (int row = 0; row < 720; ++row) {
    Gp[row] = *row_of_G(row, in[0], in[1], in[2], in[3], in[4]).sum;
  }
  return Gp;
}

Values multiply_H(const Inputs& in) {
  const Values &A = in[0], &B = in[1], &p = in[6];
  Values Hp(1200);
  for (int row = 0; row < 1200; ++row) {
    Chain chain = row < 720 ? row_of_G(row, in[2], in[3], in[4], in[5], p) : Chain{};
    if (row < 240) {
      chain.add_column(B, row % 6, &p[720 + 12 * (row / 6)]);
    } else if (row < 720) {
      *chain.sum -= p[row + 480];
      // Reads the multipliers of the following stage: for row 252 they start at 744, just after
      // the stage's own block at 732. The last stage, from row 708 on, has no successor.
      if (row < 708) chain.add_column(A, row % 12, &p[492 + row - row % 12]);
    } else {
      // Row 733 is stage 1 of the dynamics: it takes controls from p[6] and the state from p[240].
      const int k = (row - 720) / 12;
      chain.add_row(B, 12, row % 12, &p[6 * k]);
      if (k > 0) chain.add_row(A, 12, row % 12, &p[228 + 12 * k]);
      *chain.sum -= p[row - 480];
    }
    Hp[row] = *chain.sum;
  }
  return Hp;
}

Values residual(const Inputs& in) {
  Values grad = multiply_H(in);
  for (int i = 0; i < 12; ++i) {
    Chain chain;
    chain.add_row(in[0], 12, i, in[7].data());
    // The product is summed on its own and then added, even when it is zero, which turns a -0.0
    // into +0.0.
    grad[720 + i] += *chain.sum;
  }
  return grad;
}

// Must stay above the operations, which copy these shapes while the file's globals are initialized
// in order.
const Shape As{"As", 12, 12}, Bs{"Bs", 12, 6}, Qs{"Qs", 12, 12}, QNs{"QNs", 12, 12}, Rs{"Rs", 6, 6},
    Ss{"Ss", 12, 6}, us{"us", 240, 1}, xs{"xs", 480, 1}, vs{"vs", 720, 1}, ps{"ps", 1200, 1},
    zs{"zs", 1200, 1}, x0s{"x0s", 12, 1};

}  // namespace

const Operation calcAB{"calcAB", {As, Bs, us}, {"AB", 480, 1}, predict_states};
const Operation calcATQATS{
    "calcATQATS", {As, Qs, QNs, xs, Ss, us}, {"ATQATS", 480, 1}, sweep_costates};
const Operation calcGp{"calcGp", {Qs, QNs, Rs, Ss, vs}, {"Gp", 720, 1}, multiply_G};
const Operation calcGrad{
    "calcGrad", {As, Bs, Qs, QNs, Rs, Ss, zs, x0s}, {"grad", 1200, 1}, residual};
const Operation calcHp{"calcHp", {As, Bs, Qs, QNs, Rs, Ss, ps}, {"Hp", 1200, 1}, multiply_H};

Inputs zeros(const Operation& operation) {
  Inputs inputs;
  for (const Shape& shape : operation.inputs) inputs.emplace_back(shape.rows * shape.columns);
  return inputs;
}

Inputs random_inputs(const Operation& operation, unsigned seed) {
  // One generator runs through all the inputs, so they differ from each other, yet the same seed
  // repeats the whole set.
  std::mt19937_64 random(seed);
  std::uniform_real_distribution uniform(-0.5, 0.5);
  Inputs inputs = zeros(operation);
  for (Values& input : inputs) {
    for (double& value : input) value = uniform(random);
  }
  return inputs;
}

}  // namespace reference
