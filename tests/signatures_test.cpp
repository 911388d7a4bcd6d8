#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "signatures/call_layout.h"
#include "signatures/queries.h"
#include "signatures/scalars.h"
#include "tests/bits.h"
#include "tests/reference.h"

namespace {

using namespace trelvo;

struct Queries {
  int (*input_count)();
  int (*output_count)();
  const char* (*input_name)(int);
  const char* (*output_name)(int);
  ColumnPattern (*input_pattern)(int);
  ColumnPattern (*output_pattern)(int);
  int (*work_sizes)(int*, int*, int*, int*);
};

#define QUERIES(op)                                                                             \
  Queries {                                                                                     \
    op##_input_count, op##_output_count, op##_input_name, op##_output_name, op##_input_pattern, \
        op##_output_pattern, op##_work_sizes                                                    \
  }

const struct {
  const reference::Operation& expected;
  Queries queries;
  std::array<int, 4> work_sizes;
} cases[] = {
    {reference::calcAB, QUERIES(calcAB), {3, 1, 0, 246}},
    {reference::calcATQATS, QUERIES(calcATQATS), {6, 1, 0, 1298}},
    {reference::calcGp, QUERIES(calcGp), {5, 1, 0, 908}},
    {reference::calcGrad, QUERIES(calcGrad), {8, 1, 0, 1610}},
    {reference::calcHp, QUERIES(calcHp), {7, 1, 0, 1610}},
};

// The queries answer from another source file, so this also shows one address for each shape.
ColumnPattern table_of(const reference::Shape& shape) {
  static const std::map<std::pair<int, int>, ColumnPattern> tables = {
      {{12, 12}, pattern_12x12}, {{12, 6}, pattern_12x6},    {{6, 6}, pattern_6x6},
      {{12, 1}, pattern_12x1},   {{240, 1}, pattern_240x1},  {{480, 1}, pattern_480x1},
      {{720, 1}, pattern_720x1}, {{1200, 1}, pattern_1200x1}};
  return tables.at({shape.rows, shape.columns});
}

void expect_operand(const char* name, ColumnPattern pattern, const reference::Shape& shape) {
  EXPECT_STREQ(name, shape.name.c_str());
  ASSERT_EQ(pattern, table_of(shape)) << shape.name;

  std::vector<int> dense = {shape.rows, shape.columns};
  for (int c = 0; c <= shape.columns; ++c) dense.push_back(c * shape.rows);
  for (int c = 0; c < shape.columns; ++c) {
    for (int row = 0; row < shape.rows; ++row) dense.push_back(row);
  }
  EXPECT_EQ(std::vector(pattern, pattern + dense.size()), dense) << shape.name;
}

TEST(Signatures, ReportNamesAndPatterns) {
  for (const auto& [expected, queries, work_sizes] : cases) {
    SCOPED_TRACE(expected.name);
    ASSERT_EQ(queries.input_count(), std::ssize(expected.inputs));
    EXPECT_EQ(queries.output_count(), 1);
    for (int i = 0; i < queries.input_count(); ++i) {
      expect_operand(queries.input_name(i), queries.input_pattern(i), expected.inputs[i]);
    }
    expect_operand(queries.output_name(0), queries.output_pattern(0), expected.output);
  }
}

TEST(Signatures, GiveNullForAnIndexOutOfRange) {
  for (const auto& [expected, queries, work_sizes] : cases) {
    for (int i : {INT_MIN, -1, queries.input_count(), INT_MAX}) {
      EXPECT_FALSE(queries.input_name(i) || queries.input_pattern(i)) << expected.name << i;
    }
    for (int i : {INT_MIN, -1, 1, INT_MAX}) {
      EXPECT_FALSE(queries.output_name(i) || queries.output_pattern(i)) << expected.name << i;
    }
  }
}

TEST(Signatures, ReportEachWorkSizeThatIsAskedFor) {
  for (const auto& [expected, queries, work_sizes] : cases) {
    for (int i = 0; i < 4; ++i) {
      int size = -1;
      int* asked[4] = {};
      asked[i] = &size;
      EXPECT_EQ(queries.work_sizes(asked[0], asked[1], asked[2], asked[3]), 0);
      EXPECT_EQ(size, work_sizes[i]) << expected.name << ", count " << i;
    }
  }
}

TEST(Signatures, LayOutTheCallBuffers) {
  EXPECT_EQ(call_layout(calcAB_signature).length, 1182);
  EXPECT_EQ(call_layout(calcATQATS_signature).length, 3002);
  EXPECT_EQ(call_layout(calcGp_signature).length, 2744);
  EXPECT_EQ(call_layout(calcHp_signature).length, 4622);

  constexpr CallLayout grad = call_layout(calcGrad_signature);
  EXPECT_EQ(grad.inputs, (std::array{0, 144, 216, 360, 504, 540, 612, 1812}));
  EXPECT_EQ(grad.output, 1824);
  EXPECT_EQ(grad.work, 3024);
  EXPECT_EQ(grad.length, 4634);
}

TEST(Scalars, MinAndMaxGiveTheSecondValueUnlessTheFirstWins) {
  const struct {
    double a, b, min, max;
  } table[] = {{1, 2, 1, 2},          {2, 1, 1, 2},   {0.0, -0.0, -0.0, -0.0},
               {-0.0, 0.0, 0.0, 0.0}, {NaN, 1, 1, 1}, {1, NaN, NaN, NaN}};
  for (const auto& [a, b, min, max] : table) {
    EXPECT_TRUE(same_bits({scalar_min(a, b), scalar_max(a, b)}, {min, max})) << a << ", " << b;
  }
}

TEST(Scalars, SquareAndSign) {
  const struct {
    double x, square, sign;
  } table[] = {{-3, 9, -1},           {0.0, 0.0, 0.0}, {-0.0, 0.0, -0.0},
               {-0x1p-1074, 0.0, -1}, {1e200, inf, 1}, {NaN, NaN, NaN}};
  for (const auto& [x, square, sign] : table) {
    EXPECT_TRUE(same_bits({scalar_square(x), scalar_sign(x)}, {square, sign})) << x;
  }
  const std::uint64_t marked_nan = 0xfff8000000000123;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(scalar_sign(std::bit_cast<double>(marked_nan))),
            marked_nan);
}

}  // namespace
