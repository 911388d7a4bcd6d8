// Runs the real program, whose path is in the macro CONSOLE.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "tests/reference.h"

namespace {

// Exit status, standard output, standard error.
using Outcome = std::tuple<int, std::string, std::string>;

// `words` follow the program's name on a shell's command line.
Outcome run(const std::string& words, const std::string& input) {
  // The process id keeps test processes that share a directory from overwriting one another's
  // files.
  const std::string stem = "console_test." + std::to_string(getpid());
  const std::string in = stem + ".in", out = stem + ".out", err = stem + ".err";
  std::ofstream(in) << input;
  // The braces put the three redirections around the whole group. A second command in words
  // therefore shares the same input and output, while a redirection within words is applied later
  // and wins for its own command.
  const std::string line = "{ '" CONSOLE "' " + words + "; } <" + in + " >" + out + " 2>" + err;
  const int status = std::system(line.c_str());

  const auto read = [](const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  };
  // A shell that did not exit normally gives -1, which no test expects as a status.
  const Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  for (const std::string& path : {in, out, err}) std::filesystem::remove(path);
  return outcome;
}

std::string repeat(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(Console, PrintsEachOperationsResult) {
  for (const reference::Operation* operation : reference::operations) {
    const reference::Inputs inputs = reference::random_inputs(*operation, 1);
    std::ostringstream input, expected;
    // Seventeen significant digits bring a finite double back unchanged, so the program starts
    // from the same numbers as the reference.
    input.precision(17);
    for (const reference::Values& values : inputs) {
      for (double value : values) input << value << '\n';
    }
    // This stream keeps its default precision of six digits, which prints a double just as the
    // program's %g does.
    for (double value : operation->evaluate(inputs)) expected << value << ' ';
    EXPECT_EQ(run(operation->name, input.str()), Outcome(0, expected.str() + "\n", ""));
  }
}

// The 456 numbers are the 144 of As, the 72 of Bs and the 240 of us. The blank before "rest" must
// still come out of cat, so the program has to give back the character that ended its last number.
TEST(Console, PrintsNegatedZerosAndLeavesFurtherWordsAndInputAlone) {
  EXPECT_EQ(run("calcAB more words && cat", repeat(" 0", 456) + " rest"),
            Outcome(0, repeat("-0 ", 480) + "\n rest", ""));
}

TEST(Console, ReadsEveryFormOfNumberBetweenAnyWhiteSpace) {
  const struct {
    std::string word, printed;
  } table[] = {
      {"+5.", "5"},
      {"-.5E+1", "-5"},
      {"0x1.8p1", "3"},
      {"-Inf", "-inf"},
      {"NaN", "nan"},
      {"nan(a_1)", "nan"},
      {"1e999", "inf"},
      {"5e-324", "4.94066e-324"},
      {"0." + repeat("0", 1100) + "25e1101", "2.5"},
  };
  // With QN all ones, the last rows of G v are the sum of x_40. The word ends the input.
  const std::string before = repeat("0\t", 144) + repeat("1\r\n", 144) + repeat(" 0 ", 827);
  // The 827 zeros are the 36 of Rs, the 72 of Ss and all but one of the 720 of vs, so the word
  // becomes the last element of vs. The longest word has 1100 zeros before its 25, which makes
  // 25e-1102, and its exponent of 1101 brings that to 2.5.
  for (const auto& [word, printed] : table) {
    EXPECT_EQ(run("calcGp", before + word),
              Outcome(0, repeat("0 ", 708) + repeat(printed + " ", 12) + "\n", ""));
  }
}

TEST(Console, RejectsAnythingButAWholeCommand) {
  const std::string message =
      "First input should be a command string. Possible values: "
      "'calcAB' 'calcATQATS' 'calcGp' 'calcGrad' 'calcHp'\n";
  // The first entry passes no argument at all, the second an empty one. The last two are a prefix
  // and an extension of a real command, which a comparison by length of either would accept.
  for (const char* command : {"", "''", "calcab", "calcA", "calcABC"}) {
    EXPECT_EQ(run(command, repeat("0 ", 456)), Outcome(1, "", message)) << command;
  }
}

// Elements are counted from 1 within their own input: after 455 numbers, 144 + 72 + 239 are
// filled, so element 240 of us is missing. The word with a zero byte ends early for strtod but not
// for the length count, and 4097 zeros are one character over the longest word. The last case
// reads a directory, which opens but cannot be read.
TEST(Console, SaysWhichElementItCouldNotRead) {
  const struct {
    std::string words, input, complaint;
  } table[] = {
      {"calcAB", repeat("1 ", 455), "240 of us: the input ended"},
      {"calcAB", repeat("1 ", 144) + "one " + repeat("1 ", 999), "1 of Bs: not a number"},
      {"calcAB", "1 1.2.3 " + repeat("1 ", 999), "2 of As: not a number"},
      {"calcAB", repeat("1 ", 455) + "1,5", "240 of us: not a number"},
      {"calcAB", "1 - 1", "2 of As: not a number"},
      {"calcAB", "1 1.5e- 1", "2 of As: not a number"},
      {"calcAB", "1 0x1p", "2 of As: not a number"},
      {"calcAB", {'1', '\0', '5'}, "1 of As: not a number"},
      {"calcAB", repeat("0", 4097), "1 of As: not a number"},
      {"calcAB </", "", "1 of As: the input failed"},
  };
  for (const auto& [words, input, complaint] : table) {
    EXPECT_EQ(
        run(words, input),
        Outcome(2, "", "calcAB: cannot read element " + complaint + " (456 numbers are needed)\n"));
  }
}

TEST(Console, FailsWhenTheResultCannotBeWritten) {
  // The first result fits the stream's buffer and fails at the flush; the second fails before it.
  // The third is one byte more than the buffer's 4096, which leaves the flush nothing to write.
  const std::string one_over = repeat("0 ", 852) + repeat("10 ", 736) + repeat("1 ", 224);
  // Checks the length that the third case depends on: with any other size, it would no longer test
  // the error flag apart from the flush.
  ASSERT_EQ(std::get<1>(run("calcHp", one_over)).size(), 4097u);
  for (const std::string& input : {repeat("0 ", 1812), repeat("0.123 ", 1812), one_over}) {
    EXPECT_EQ(run("calcHp >/dev/full", input),
              Outcome(2, "", "calcHp: cannot write the result to standard output\n"));
  }
}

}  // namespace
