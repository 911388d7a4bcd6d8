// Calls the module that ships, as a host would. These tests run on Linux and under Wine.

#include "mex/gateway.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "tests/bits.h"
#include "tests/host/stand_in.h"
#include "tests/reference.h"

#ifndef _WIN32
#include <pthread.h>
#endif

namespace {

using namespace stand_in;
using reference::Inputs;
using reference::Operation;
using reference::Values;
using Arrays = std::vector<mxArray>;

// `call` fills both fields each time. `error` keeps its empty strings unless the module raised an
// error, so `expect_result` can print the message when `result` is null.
struct Outcome {
  std::unique_ptr<mxArray> result;  // null if plhs[0] was not written
  Error error;
};

Outcome call(const Arrays& arguments, int nlhs = 1, Exit exit = Exit::exception) {
  // The header supplies only the type of the function. The address comes from the loaded module,
  // so nothing in this program is linked in its place.
  const auto entry = reinterpret_cast<decltype(&mexFunction)>(module_export("mexFunction"));
  std::vector<const mxArray*> prhs;
  for (const mxArray& argument : arguments) prhs.push_back(&argument);
  const int nrhs = static_cast<int>(prhs.size());

  // One slot exists even when nlhs is 0, because the module is expected to write its result there
  // in that case too. Tests that pass 2 expect an error before there is any result.
  mxArray* plhs[1] = {};
  Error error;
  // Everything that owns memory in this function lives outside the lambda. A long jump back into
  // stand_in_try therefore skips none of its destructors, and plhs and error can still be read.
  stand_in_try([&] { entry(nlhs, plhs, nrhs, prhs.data()); }, exit, error);
  // Takes over the array that mxCreateSparse made with new.
  return {std::unique_ptr<mxArray>(plhs[0]), error};
}

// The command, then each input in its own shape.
Arrays arguments_of(const Operation& operation, const Inputs& inputs,
                    decltype(dense) form = dense) {
  // The command is argument 0, so input i of the operation sits at arguments[i + 1].
  Arrays arguments{text(operation.name)};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    arguments.push_back(form(operation.inputs[i].rows, operation.inputs[i].columns, inputs[i]));
  }
  return arguments;
}

// The result is a sparse column that stores every one of these values.
void expect_result(const Outcome& outcome, const Values& expected) {
  ASSERT_TRUE(outcome.result) << outcome.error.message;
  const mxArray& result = *outcome.result;
  // mxCreateSparse fills the row indices with 99, so an index that the module left out differs
  // from the expected one at every row but 99.
  std::vector<std::uint64_t> rows(expected.size());
  std::iota(rows.begin(), rows.end(), 0);
  EXPECT_EQ(result.dimensions, (std::vector<std::uint64_t>{rows.size(), 1}));
  EXPECT_EQ(result.starts, (std::vector<std::uint64_t>{0, rows.size()}));
  EXPECT_EQ(result.rows, rows);
  EXPECT_TRUE(same_bits(result.values, expected));
}

// However the host leaves the error, there is no result, and the module answers the next call.
void expect_error(const Arrays& arguments, int nlhs, const std::string& message,
                  const std::string& identifier = "Ortavi:RuntimeError") {
  for (Exit exit : {Exit::exception, Exit::long_jump}) {
    const auto [result, error] = call(arguments, nlhs, exit);
    EXPECT_FALSE(result);
    EXPECT_EQ(error.message, message);
    EXPECT_EQ(error.identifier, identifier);
    // With no inputs at all, calcAB negates sums of +0.0, hence 480 times -0.0.
    expect_result(call({text("calcAB")}), Values(480, -0.0));
  }
}

// The shape would fit As, so only the type is wrong. mxGetData aborts on it, which stops a module
// that reads the data without checking.
const mxArray single{.type = mxArray::Type::single, .dimensions = {12, 12}};
// The counterpart of `single`: the type is right and only the shape is wrong.
const mxArray empty = dense(0, 0, {});
const std::string type_error =
    "\"from_mex\" failed: Not a two-dimensional matrix of double precision.";
const std::string shape_error = "\"from_mex\" failed: Dimension mismatch.";

TEST(Gateway, ReportsItsReleaseAndArrayInterface) {
  // Zero matches neither expected number, so an output that is left unwritten fails the test.
  std::int32_t release = 0, array_api = 0;
  reinterpret_cast<decltype(&mexfilerequiredapiversion)>(
      module_export("mexfilerequiredapiversion"))(&release, &array_api);
  EXPECT_EQ(release, 131435);
  EXPECT_EQ(array_api, 120586240);
}

TEST(Gateway, GivesTheReferencesBitsWhetherOrNotAResultIsAskedFor) {
  for (const Operation* operation : reference::operations) {
    for (Kind kind : kinds) {
      for (int nlhs : {0, 1}) {
        SCOPED_TRACE(testing::Message() << operation->name << ", kind " << static_cast<int>(kind));
        // nlhs doubles as the seed, which gives the two passes different draws.
        const Inputs inputs = hard_inputs(*operation, kind, nlhs);
        expect_result(call(arguments_of(*operation, inputs), nlhs), operation->evaluate(inputs));
      }
    }
  }
}

TEST(Gateway, TakesSparseArgumentsAndVectorsEitherWayRound) {
  for (const Operation* operation : reference::operations) {
    SCOPED_TRACE(operation->name);
    Inputs inputs = reference::random_inputs(*operation, 1);
    for (Values& input : inputs) {
      // Turns the negative half of the draws into zeros, for `sparse` to leave out: -0.3 becomes 0
      // and is not stored, while 0.2 stays.
      for (double& value : input) value = std::max(value, 0.0);
    }
    for (auto form : {dense, sparse}) {
      Arrays arguments = arguments_of(*operation, inputs, form);
      expect_result(call(arguments), operation->evaluate(inputs));

      for (std::size_t i = 0; i < inputs.size(); ++i) {
        // A matrix would change its meaning if it were turned. A vector keeps its values in the
        // same order, so us may come as 240 by 1 or as 1 by 240 and the expected result stays the
        // same.
        if (operation->inputs[i].columns > 1) continue;
        arguments[i + 1] = form(1, inputs[i].size(), inputs[i]);
      }
      expect_result(call(arguments), operation->evaluate(inputs));
    }
  }
}

TEST(Gateway, BroadcastsScalarsAndReadsLeftOutInputsAsZeros) {
  for (const Operation* operation : reference::operations) {
    Inputs inputs = reference::zeros(*operation);
    Arrays arguments{text(operation->name)};
    for (Values& input : inputs) {
      SCOPED_TRACE(operation->name + " with " + std::to_string(arguments.size()));
      // `arguments` holds the command and the inputs given so far. The later ones are still zero
      // in `inputs`, which is what the module should assume for them.
      expect_result(call(arguments), operation->evaluate(inputs));

      // Each input gets a value of its own, so that a mix-up between two of them shows: 0.01 for
      // the first, 0.02 for the second. The forms alternate, beginning with dense.
      const double scalar = 0.01 * static_cast<double>(arguments.size());
      input.assign(input.size(), scalar);
      arguments.push_back(arguments.size() % 2 ? dense(1, 1, {scalar}) : sparse(1, 1, {scalar}));
    }
    expect_result(call(arguments), operation->evaluate(inputs));
  }
}

TEST(Gateway, RejectsAnythingButAWholeCommand) {
  const std::string message =
      "First input should be a command string. Possible values: "
      "'calcAB' 'calcATQATS' 'calcGp' 'calcGrad' 'calcHp'";
  expect_error({}, 1, message, "");
  // There is one output too many here as well, but the command is judged first.
  expect_error({dense(1, 1, {5})}, 2, message, "");
  // In turn: nothing, a prefix of a command, the wrong case, a trailing blank and a command with
  // an extra letter.
  for (const char* command : {"", "calcA", "calcgp", "calcGp ", "calcATQATSx"}) {
    SCOPED_TRACE(command);
    expect_error({text(command)}, 1, message, "");
  }
}

TEST(Gateway, CountsInputsThenOutputsBeforeItLooksAtAnArgument) {
  for (const Operation* operation : reference::operations) {
    const std::string failed = "Evaluation of \"" + operation->name + "\" failed. Too many ";
    const std::size_t limit = operation->inputs.size();
    // Each input has the wrong type, so a module that looked at one before counting would raise
    // the type error instead.
    Arrays arguments(1 + limit, single);
    arguments[0] = text(operation->name);
    expect_error(arguments, 2, failed + "output arguments (2, max 1)");

    // Now both counts are too high, and the inputs must be reported first. For calcAB the message
    // ends in "input arguments (4, max 3)".
    arguments.push_back(single);
    const std::string max = ", max " + std::to_string(limit) + ")";
    expect_error(arguments, 2, failed + "input arguments (" + std::to_string(limit + 1) + max);
    // Only the actual count is passed as a value; the limit is already part of the format string.
    EXPECT_EQ(call(arguments).error.format, failed + "input arguments (%d" + max);
  }
}

TEST(Gateway, RaisesTheErrorOfTheFirstBadArgument) {
  const mxArray command = text("calcAB"), one = dense(1, 1, {1});
  // Two bad arguments in both orders: the error must follow the position, not the kind of fault.
  expect_error({command, single, empty}, 1, type_error);
  expect_error({command, empty, single}, 1, shape_error);
  expect_error({command, one, one, command}, 0, type_error);
  // Bs is 12 by 6. This array has the right 72 elements but is turned, which is accepted for
  // vectors only.
  expect_error({command, one, dense(6, 12, Values(72))}, 0, shape_error);
}

// Wine gives a thread a megabyte of stack whatever it asks for.
#ifndef _WIN32
TEST(Gateway, RunsOnAStackOf128KB) {
  pthread_attr_t small_stack;
  pthread_attr_init(&small_stack);
  ASSERT_EQ(pthread_attr_setstacksize(&small_stack, 128 << 10), 0);
  ASSERT_EQ(pthread_attr_setguardsize(&small_stack, 1 << 20), 0);  // too wide to step over

  // Captures nothing, so that it converts to the plain function pointer that pthread_create takes.
  // The check inside is an EXPECT because an ASSERT returns void, which does not fit this return
  // type.
  const auto call_all = [](void*) -> void* {
    for (const Operation* operation : reference::operations) {
      EXPECT_TRUE(call(arguments_of(*operation, reference::zeros(*operation))).result);
    }
    return nullptr;
  };
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &small_stack, call_all, nullptr), 0);
  // Waits for the checks in the thread, so that their failures count towards this test.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&small_stack);
}
#endif

}  // namespace
