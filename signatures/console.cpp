// The console entry: `trelvo <operation>` reads the operation's inputs from standard input, in
// order and column by column, and prints the result on one line.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "matlab/host.h"
#include "signatures/call_layout.h"
#include "signatures/signatures.h"

namespace trelvo {
namespace {

constexpr int exit_bad_command = 1;
constexpr int exit_bad_stream = 2;

// A double that is written out in full takes about 1,100 characters.
constexpr int longest_word = 4096;

// C allows only letters, digits and '_' within "nan(...)", but MinGW's strtod takes anything there.
bool has_bad_nan_tag(const char* word, const char* end) {
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  const char* bracket = std::strchr(word, '(');
  return bracket && !std::all_of(bracket + 1, end - 1, allowed);
}

// Returns null, or the reason why there is no number. Only a whole word counts as one: scanf would
// take "1,5" and "1e-" for 1.
const char* read_number(double* number) {
  char word[longest_word + 1];
  int length = 0;
  int next = std::getchar();
  while (std::isspace(next)) next = std::getchar();
  for (; next != EOF && !std::isspace(next); next = std::getchar()) {
    if (length == longest_word) return "not a number";
    word[length++] = static_cast<char>(next);
  }
  word[length] = '\0';
  std::ungetc(next, stdin);
  if (std::ferror(stdin)) return "the input failed";
  if (length == 0) return "the input ended";

  char* end;
  *number = std::strtod(word, &end);
  return end == word + length && !has_bad_nan_tag(word, end) ? nullptr : "not a number";
}

// Fills one input slot, or says on standard error which element it could not read.
bool read_input(const char* operation, Operand input, double* slot, int numbers_needed) {
  for (int k = 0; k < entry_count(input.pattern); ++k) {
    const char* reason = read_number(&slot[k]);
    if (!reason) continue;
    std::fprintf(stderr, "%s: cannot read element %d of %s: %s (%d numbers are needed)\n",
                 operation, k + 1, input.name, reason, numbers_needed);
    return false;
  }
  return true;
}

template <const Signature& signature>
int text_driver() {
  constexpr int input_count = signature.work_sizes.input_slots;
  constexpr CallLayout layout = call_layout(signature);
  double call_buffer[layout.length];

  const double* inputs[input_count];
  for (int i = 0; i < input_count; ++i) {
    double* slot = call_buffer + layout.inputs[i];
    if (!read_input(signature.name, signature.inputs[i], slot, layout.output)) {
      return exit_bad_stream;
    }
    inputs[i] = slot;
  }

  double* const outputs[] = {call_buffer + layout.output};
  const int status = signature.kernel(inputs, outputs, nullptr, call_buffer + layout.work, 0);
  if (status != 0) return status;

  for (int k = 0; k < entry_count(signature.output.pattern); ++k) mexPrintf("%g ", outputs[0][k]);
  mexPrintf("\n");
  return 0;
}

}  // namespace

// Each takes the words after the command, ignores them, and returns the exit status.
int calcAB_text_driver(int, char**) { return text_driver<calcAB_signature>(); }
int calcATQATS_text_driver(int, char**) { return text_driver<calcATQATS_signature>(); }
int calcGp_text_driver(int, char**) { return text_driver<calcGp_signature>(); }
int calcGrad_text_driver(int, char**) { return text_driver<calcGrad_signature>(); }
int calcHp_text_driver(int, char**) { return text_driver<calcHp_signature>(); }

constexpr struct {
  const char* command;
  int (*run)(int argc, char** argv);
} text_drivers[] = {
    {calcAB_signature.name, calcAB_text_driver},
    {calcATQATS_signature.name, calcATQATS_text_driver},
    {calcGp_signature.name, calcGp_text_driver},
    {calcGrad_signature.name, calcGrad_text_driver},
    {calcHp_signature.name, calcHp_text_driver},
};

}  // namespace trelvo

int main(int argc, char** argv) {
  for (const auto& [command, run] : trelvo::text_drivers) {
    if (argc < 2 || std::strcmp(argv[1], command) != 0) continue;

    const int status = run(argc - 2, argv + 2);
    // A write that failed before this last one shows only in the stream's error flag.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "%s: cannot write the result to standard output\n", command);
      return trelvo::exit_bad_stream;
    }
    return status;
  }
  std::fprintf(stderr, "%s\n", trelvo::command_message);
  return trelvo::exit_bad_command;
}
