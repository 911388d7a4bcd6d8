/*
 * Calls the five kernels directly and compares them with the naive evaluation in `reference` and
 * with cases worked by hand. Inputs travel as a list of pointers in the order of the operation's
 * shapes, with null for an absent one, and `run` passes them to the kernel that belongs to the
 * operation. Further tests feed the results of some kernels into others, let an output overwrite
 * an input, and place an input on a page that cannot be read.
 */
#include "kernels/kernels.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "tests/bits.h"
#include "tests/reference.h"

namespace {

using namespace reference;

// Keyed by address, so `run` needs the very objects that `reference` exports; a copy of an
// Operation would not be found.
const std::map<const Operation*, trelvo::KernelEntry*> kernels = {{&calcAB, trelvo::calcAB},
                                                                  {&calcATQATS, trelvo::calcATQATS},
                                                                  {&calcGp, trelvo::calcGp},
                                                                  {&calcGrad, trelvo::calcGrad},
                                                                  {&calcHp, trelvo::calcHp}};

// An empty input is an absent one.
std::vector<const double*> pointers_to(const Inputs& inputs) {
  // The pointers lead into `inputs`, which must outlive the call to the kernel.
  std::vector<const double*> pointers;
  for (const Values& input : inputs) pointers.push_back(input.empty() ? nullptr : input.data());
  return pointers;
}

// The work areas are null, so a kernel that touches one crashes the test.
void run(const Operation& operation, const std::vector<const double*>& inputs, double* output) {
  // The kernel takes an array of output pointers; the address of this one pointer serves as an
  // array of length one. A return value of 0 means success.
  EXPECT_EQ(kernels.at(&operation)(inputs.data(), &output, nullptr, nullptr, 0), 0);
}

Values run(const Operation& operation, const Inputs& inputs) {
  // The filler makes a row that the kernel does not write differ from the expected value.
  Values result(operation.output.rows, 12345.0);
  run(operation, pointers_to(inputs), result.data());
  return result;
}

TEST(Kernels, MatchTheReferenceForEverySetOfAbsentInputs) {
  unsigned seed = 0;
  for (const Operation* operation : operations) {
    // Bit i of `absent` drops input i, so 5 drops inputs 0 and 2. The three inputs of calcAB give
    // 8 sets, the eight of calcGrad give 256.
    for (unsigned absent = 0; absent < 1u << operation->inputs.size(); ++absent) {
      for (Kind kind : kinds) {
        // The case with every input present matters most, so it gets more draws.
        for (int draws = absent ? 2 : 20; draws > 0; --draws) {
          // Two copies of one draw: the kernel gets `given`, where dropped inputs are empty, and
          // the reference gets `zeroed`, where they are zeros. The seed grows with each draw and
          // is printed on failure, so a case can be repeated.
          Inputs given = hard_inputs(*operation, kind, ++seed), zeroed = given;
          for (std::size_t i = 0; i < given.size(); ++i) {
            if (!(absent >> i & 1)) continue;
            given[i].clear();
            std::ranges::fill(zeroed[i], 0.0);
          }
          ASSERT_TRUE(same_bits(run(*operation, given), operation->evaluate(zeroed)))
              << operation->name << ", absent " << absent << ", seed " << seed;
        }
      }
    }
  }
}

// Negative, so it cannot clash with a real index or row.
constexpr int all = -1;

struct Element {
  const char* input;
  int index;  // or all
  double value;
};

// Holds the operation by reference, since the kernel is looked up by its address. Rows that
// `expected` does not list are not checked.
struct WorkedCase {
  const char* shows;
  const Operation& operation;
  std::vector<Element> given;      // every other element is +0.0
  std::map<int, double> expected;  // by row, or all
};

// Worked by hand. 1 + 1e16 rounds to 1e16, which makes the order of three terms visible.
// clang-format off
const WorkedCase worked_cases[] = {
    {"the negation flips the sign of zero", calcAB, {}, {{all, -0.0}}},
    {"a chain starts from its first product", calcAB, {{"us", all, -1}}, {{all, 0.0}}},
    {"A and B are not transposed", calcAB,
     {{"Bs", 25, 2}, {"us", 2, 3}, {"As", 12, 5}}, {{1, -6}, {12, -30}}},
    {"B terms ascend", calcAB,
     {{"Bs", all, 1}, {"us", 0, 1}, {"us", 1, 1e16}, {"us", 2, -1e16}}, {{0, -0.0}}},
    {"B terms come before A terms", calcAB,
     {{"Bs", 0, 1}, {"Bs", 1, 1}, {"us", 0, 1}, {"us", 6, 1}, {"As", 0, 1e16}, {"As", 12, -1e16}},
     {{0, -1}, {12, -0.0}, {13, -1}}},
    {"stage 0 has no A terms", calcAB, {{"As", 0, inf}}, {{0, -0.0}, {12, NaN}, {13, -0.0}}},

    {"a chain starts from its first product", calcATQATS,
     {{"xs", all, -1}, {"us", all, -1}}, {{all, 0.0}}},
    {"A is transposed, QN is not", calcATQATS,
     {{"QNs", 24, 1}, {"xs", 470, 1}, {"As", 12, 1}}, {{456, -0.0}, {457, -1}, {468, -1}}},
    {"A' terms descend", calcATQATS,
     {{"QNs", 0, 1}, {"QNs", 1, 1e16}, {"QNs", 2, -1e16}, {"xs", 468, 1}, {"As", all, 1}},
     {{456, -1}}},
    {"the sweeps are added, then negated", calcATQATS,
     {{"Qs", 0, 1}, {"xs", 456, 1}, {"Ss", 0, -1}, {"us", 234, 1}}, {{456, -0.0}}},
    {"the sweeps stay apart", calcATQATS,
     {{"Qs", 0, 1e16}, {"Qs", 1, -1e16}, {"xs", 456, 1}, {"Ss", 0, 1}, {"us", 234, 1},
      {"As", all, 1}},
     {{456, -1e16}, {444, -1}}},

    {"a chain starts from its first product", calcGp, {{"vs", all, -1}}, {{all, -0.0}}},
    {"R, Q and QN are not transposed", calcGp,
     {{"Rs", 6, 2}, {"Qs", 12, 3}, {"QNs", 12, 5}, {"vs", 1, 1}, {"vs", 241, 1}, {"vs", 709, 1}},
     {{0, 2}, {240, 3}, {708, 5}}},
    {"S enters both ways, from stage 1 on", calcGp,
     {{"Ss", 27, 1}, {"vs", all, 1}, {"vs", 243, 2}, {"vs", 8, 3}},
     {{2, 0.0}, {8, 2}, {243, 3}, {711, 0.0}}},
    {"S terms come before Q terms", calcGp,
     {{"Ss", 0, 1}, {"Qs", 0, 1e16}, {"Qs", 12, -1e16}, {"vs", all, 1}}, {{240, 0.0}}},

    {"a chain starts from its first product", calcHp,
     {{"ps", all, -1}}, {{0, -0.0}, {239, -0.0}, {240, 1}, {719, 1}, {1199, 1}}},
    {"A and B enter both ways", calcHp,
     {{"As", 12, 2}, {"Bs", 27, 3}, {"ps", 732, 1}, {"ps", 1119, 1}, {"ps", 241, 5}, {"ps", 2, 7}},
     {{241, 2}, {252, -1}, {200, 3}, {732, 10}, {721, -5}, {723, 21}}},
    {"B' terms continue the sum of G", calcHp,
     {{"Rs", 0, 1}, {"Bs", 0, 1e16}, {"Bs", 1, -1e16}, {"ps", all, 1}}, {{0, 0.0}}},
    {"lam is subtracted between the Q and the A' terms", calcHp,
     {{"Ss", 0, 1}, {"Qs", 0, 1}, {"As", 0, 1},
      {"ps", 126, 1e16}, {"ps", 480, 1}, {"ps", 960, 1e16}, {"ps", 972, 1}},
     {{480, 1}}},
    {"the next state is subtracted last", calcHp,
     {{"Bs", all, 1}, {"ps", 0, 1e16}, {"ps", 1, 1}, {"ps", 240, 1e16}}, {{720, 0.0}}},
    {"subnormals are kept", calcHp, {{"Rs", 0, 0x1p-1074}, {"ps", 0, 1}}, {{0, 0x1p-1074}}},

    {"x0 enters the first residual alone", calcGrad,
     {{"As", 12, 2}, {"Ss", all, 1}, {"x0s", 1, 3}},
     {{0, 0.0}, {720, 6}, {721, 0.0}, {732, 0.0}}},
    {"A x0 is a chain of its own, added last", calcGrad,
     {{"As", all, 1}, {"x0s", 0, 1e16}, {"x0s", 1, -1e16}, {"zs", 240, -1}}, {{720, 1}}},
    {"A x0 is added even when it is zero", calcGrad,
     {{"As", all, 1}, {"zs", all, -1}, {"zs", 240, 0.0}}, {{720, 0.0}}},
};
// clang-format on

Inputs inputs_of(const WorkedCase& worked) {
  Inputs inputs = zeros(worked.operation);
  const auto& shapes = worked.operation.inputs;
  // Elements are applied in order, so a later one overrides an earlier `all`: vs set to 1
  // throughout and then to 2 at index 243 keeps the 2.
  for (const auto& [name, index, value] : worked.given) {
    // A name that is not among the shapes yields an index past the end, and `at` throws.
    Values& input = inputs.at(std::ranges::find(shapes, name, &Shape::name) - shapes.begin());
    if (index == all) {
      std::ranges::fill(input, value);
    } else {
      input.at(index) = value;
    }
  }
  return inputs;
}

TEST(Kernels, GiveTheWorkedCases) {
  for (const WorkedCase& worked : worked_cases) {
    SCOPED_TRACE(worked.operation.name + ": " + worked.shows);
    // Take "B terms ascend": row 0 adds 1, 1e16 and -1e16. The first two round to 1e16, the sum is
    // 0 and the negation gives -0.0. In descending order the 1 would survive and the result would
    // be -1.
    const Values result = run(worked.operation, inputs_of(worked));
    for (const auto& [row, value] : worked.expected) {
      const Values actual = row == all ? result : Values{result.at(row)};
      EXPECT_TRUE(same_bits(actual, Values(actual.size(), value))) << "row " << row;
    }
  }
}

// Builds a point from random controls, the states that calcAB predicts and the costates that
// calcATQATS sweeps back. At that point the state and dynamics rows of the gradient must vanish.
TEST(Kernels, FitTogether) {
  const Inputs random = random_inputs(calcHp, 1);
  const Values &A = random[0], &B = random[1], &Q = random[2], &QN = random[3], &R = random[4],
               &S = random[5], us(random[6].begin(), random[6].begin() + 240);

  Values zs = us;
  // calcAB returns the negated states, so the minus sign restores them. The costates below are
  // handled the same way.
  for (double value : run(calcAB, {A, B, us})) zs.push_back(-value);
  // A copy of the 480 states, taken before the costates are appended to zs.
  const Values xs(zs.begin() + 240, zs.end());
  for (double value : run(calcATQATS, {A, Q, QN, xs, S, us})) zs.push_back(-value);
  // The last input, x0s, is empty and thus absent, which matches calcAB: its first stage has no A
  // terms.
  const Values grad = run(calcGrad, {A, B, Q, QN, R, S, zs, {}});

  // The rows of x_40 and the dynamics repeat the other kernels' chains; the other state rows take
  // the same terms in another order.
  EXPECT_TRUE(same_bits({grad.begin() + 708, grad.end()}, Values(492, 0.0)));
  // `max` returns the element itself, not its projection, so the outer `abs` is needed when that
  // element is negative.
  const double largest = std::abs(std::ranges::max(zs, {}, [](double z) { return std::abs(z); }));
  // Rows below 240 belong to the controls. They are left out because random controls do not make
  // them vanish.
  for (int row = 240; row < 708; ++row) EXPECT_NEAR(grad[row], 0, 1e-14 * largest) << row;
}

TEST(Kernels, SucceedWithoutAnOutput) {
  for (const Operation* operation : operations) {
    // A null output must still give the return value 0, which `run` checks.
    run(*operation, pointers_to(random_inputs(*operation, 2)), nullptr);
  }
}

TEST(Kernels, CostateSweepWorksInPlace) {
  Inputs inputs = random_inputs(calcATQATS, 3);
  // Evaluated first, because the run below overwrites xs with its output.
  const Values expected = calcATQATS.evaluate(inputs);
  Values& xs = inputs[3];
  run(calcATQATS, pointers_to(inputs), xs.data());
  EXPECT_TRUE(same_bits(xs, expected));
}

TEST(Kernels, CostateSweepNeverReadsTheFirstControl) {
  // u_0 lies at the end of a page that cannot be read.
  const long page = sysconf(_SC_PAGESIZE);
  void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  // Six doubles before the second page, so u_0 fills the end of the first page and u_1 starts the
  // second. With pages of 4096 bytes that is index 506 of 512.
  double* us = static_cast<double*>(pages) + page / sizeof(double) - 6;
  const Inputs inputs = random_inputs(calcATQATS, 4);
  std::ranges::copy(inputs[5], us);
  // Must follow the copy, which writes u_0 to this page.
  ASSERT_EQ(mprotect(pages, page, PROT_NONE), 0);

  auto pointers = pointers_to(inputs);
  pointers[5] = us;
  Values result(480);
  run(calcATQATS, pointers, result.data());
  // The reference reads the controls from `inputs`, not from the protected page.
  EXPECT_TRUE(same_bits(result, calcATQATS.evaluate(inputs)));
  munmap(pages, 2 * page);
}

}  // namespace
