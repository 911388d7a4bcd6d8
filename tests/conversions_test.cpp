// What no call of the module can show: patterns that are not dense, the bounds of what is written,
// and a kernel that fails. Each buffer has its exact length, for the address sanitizer to guard.

#include "mex/conversions.h"

#include <gtest/gtest.h>

#include <memory>

#include "mex/wrappers.h"
#include "tests/bits.h"
#include "tests/host/stand_in.h"

namespace {

using namespace stand_in;
using namespace trelvo;
using reference::Values;
using Indices = std::vector<std::uint64_t>;

// Rows 0 and 2 of column 0, nothing of column 1, rows 1 and 3 of column 2.
constexpr std::int32_t matrix_4x3[] = {4, 3, /* starts */ 0, 2, 2, 4, /* rows */ 0, 2, 1, 3};
// Elements 1 and 3 of four, as a column and as a row.
constexpr std::int32_t column_4x1[] = {4, 1, /* starts */ 0, 2, /* rows */ 1, 3};
// The starts 0, 0, 1, 1, 2 give columns 1 and 3 one entry each, in row 0, and columns 0 and 2
// none.
constexpr std::int32_t row_1x4[] = {1, 4, /* starts */ 0, 0, 1, 1, 2, /* rows */ 0, 0};

// Fills buffers before a call. No expected result in the conversion tables equals it, so a skipped
// write or a stray one shows.
constexpr double stale = 77;

// Values are listed column by column. From the 4x3 matrix the pattern takes 1 and 3 out of column
// 0, then 0 and -inf out of column 2. A one-element argument is spread over all the pattern's
// entries, and a vector may lie either way.
TEST(FromMex, PicksThePatternsEntriesFromEveryFormOfArgument) {
  const Values matrix = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, -inf}, vector = {1, 0, 3, 4};
  const struct {
    mxArray source;
    ColumnPattern pattern;
    // The room offered to the conversion: none for dense or one-element arguments, one double for
    // a sparse row that goes into a row, four for the other sparse ones.
    int scratch_length;
    Values expected;
  } table[] = {
      {dense(4, 3, matrix), matrix_4x3, 0, {1, 3, 0, -inf}},
      {sparse(4, 3, matrix), matrix_4x3, 4, {1, 3, 0, -inf}},
      {sparse(4, 3, Values(12)), matrix_4x3, 4, {0, 0, 0, 0}},
      {dense(1, 1, {-0.0}), matrix_4x3, 0, {-0.0, -0.0, -0.0, -0.0}},
      {sparse(1, 1, {2.5}), matrix_4x3, 0, {2.5, 2.5, 2.5, 2.5}},
      {sparse(1, 1, {0}), matrix_4x3, 0, {0, 0, 0, 0}},
      {dense(1, 4, vector), column_4x1, 0, {0, 4}},
      {sparse(1, 4, vector), column_4x1, 4, {0, 4}},
      {dense(4, 1, vector), row_1x4, 0, {0, 4}},
      {sparse(4, 1, vector), row_1x4, 4, {0, 4}},
      {sparse(1, 4, vector), row_1x4, 1, {0, 4}},
      // A stored -0.0, as in the module's own results, and room that holds no entry.
      {{mxArray::Type::sparse, {4, 1}, {-0.0, stale}, {0, 1}, {1, 3}}, column_4x1, 4, {-0.0, 0}},
      {{mxArray::Type::sparse, {1, 4}, {-0.0}, {0, 0, 1, 1, 1}, {0}}, column_4x1, 4, {-0.0, 0}},
      {{mxArray::Type::sparse, {1, 1}, {stale}, {0, 0}, {0}}, column_4x1, 0, {0, 0}},
  };
  for (int row = 0; const auto& [source, pattern, scratch_length, expected] : table) {
    SCOPED_TRACE(row++);
    // Both buffers start out stale, so a zero that the sparse source does not store must really be
    // written to match.
    Values dest(expected.size(), stale), scratch(scratch_length, stale);
    EXPECT_EQ(from_mex(&source, dest.data(), pattern, scratch.data()), dest.data());
    EXPECT_TRUE(same_bits(dest, expected));
  }
}

// Equal element counts are not enough: 12x1 is refused for a 4x3 pattern, and 2x2 for a 4x1 one.
// The last source has 2^32 + 4 rows, which would pass for 4 if the size were cut to 32 bits before
// the comparison.
TEST(FromMex, RaisesItsErrorsBeforeItWrites) {
  const char* type = "\"from_mex\" failed: Not a two-dimensional matrix of double precision.";
  const char* shape = "\"from_mex\" failed: Dimension mismatch.";
  const struct {
    mxArray source;
    ColumnPattern pattern;
    const char* message;
  } table[] = {
      {{mxArray::Type::single, {4, 3}}, matrix_4x3, type},
      {{mxArray::Type::dense, {1, 1, 2}, {1, 2}}, matrix_4x3, type},
      {dense(3, 4, Values(12)), matrix_4x3, shape},
      {dense(4, 4, Values(16)), matrix_4x3, shape},
      {dense(4, 2, Values(8)), matrix_4x3, shape},
      {sparse(12, 1, Values(12, 1)), matrix_4x3, shape},
      {dense(2, 2, Values(4)), column_4x1, shape},
      {dense(2, 4, Values(8)), column_4x1, shape},
      {dense(1, 5, Values(5)), column_4x1, shape},
      {dense(1, 3, Values(3)), column_4x1, shape},
      {dense(1, 0, {}), column_4x1, shape},
      {dense(0, 1, {}), column_4x1, shape},
      {{mxArray::Type::sparse, {(1ull << 32) + 4, 1}, {}, {0, 0}}, column_4x1, shape},
  };
  for (int row = 0; const auto& entry : table) {
    SCOPED_TRACE(row++);
    // The first four elements serve as destination and the last four as scratch, so one comparison
    // shows that neither was touched.
    Values buffer(8, stale);
    Error error;
    stand_in_try([&] { from_mex(&entry.source, &buffer[0], entry.pattern, &buffer[4]); },
                 Exit::exception, error);
    EXPECT_EQ(error.identifier, "Ortavi:RuntimeError");
    EXPECT_EQ(error.format, entry.message);
    EXPECT_EQ(buffer, Values(8, stale));
  }
}

TEST(FillValues, StoresNothingWithoutADestinationOrACount) {
  double value = stale;
  fill_values(nullptr, 3, 1);
  fill_values(&value, 0, 1);
  // A negative count must mean nothing to store; turned into an unsigned length, it would run far
  // past the single double.
  fill_values(&value, -1, 1);
  EXPECT_EQ(value, stale);
}

TEST(PatternToMex, StoresExactlyThePatternsEntries) {
  const Values values = {0.0, -0.0, inf, 4};
  // The second round passes null, for which pattern_to_mex copies the structure but no values. The
  // cast gives both list elements one type, without which the loop would not compile.
  for (const double* stored_values : {values.data(), static_cast<const double*>(nullptr)}) {
    // The caller owns the array that comes back, so the pointer frees it after each round.
    const std::unique_ptr<mxArray> array(pattern_to_mex(matrix_4x3, stored_values));
    EXPECT_EQ(array->dimensions, (Indices{4, 3}));
    EXPECT_EQ(array->starts, (Indices{0, 2, 2, 4}));
    EXPECT_EQ(array->rows, (Indices{0, 2, 1, 3}));
    // Plain equality would take 0.0 for -0.0, hence the comparison of bits.
    EXPECT_TRUE(same_bits(array->values, stored_values ? values : Values(4, unwritten)));
  }
}

int failing_kernel(const double* const*, double* const*, int*, double*, int) { return 1; }
// The template takes its signature by reference, so this must be an object with static storage, as
// it is at namespace scope.
constexpr Signature failing = make_signature("calcX", failing_kernel, {As}, As, 12);

TEST(Wrapper, RaisesAKernelsFailure) {
  mxArray* result = nullptr;
  Error error;
  // With argc 0 the loop over the arguments does not run and the null argv is never read. The
  // kernel then gets a null input and returns 1.
  stand_in_try([&] { mex_wrapper<failing>(1, &result, 0, nullptr); }, Exit::exception, error);
  EXPECT_EQ(error.identifier, "Ortavi:RuntimeError");
  EXPECT_EQ(error.format, "Evaluation of \"calcX\" failed.");
  // The error leaves the wrapper before it assigns plhs[0], so the caller's pointer keeps its
  // null.
  EXPECT_EQ(result, nullptr);
}

}  // namespace
