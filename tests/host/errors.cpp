// The error calls, and the place where they land.

#include <csetjmp>
#include <cstdarg>
#include <cstdio>

#include "tests/host/stand_in.h"

namespace {

// A type of its own, so that stand_in_try catches nothing but what `leave` throws.
struct Unwinding {};

// The call in progress.
stand_in::Exit current_exit;
stand_in::Error* current_error;
// Valid only while stand_in_try is running, and shared, so calls must not nest or overlap.
std::jmp_buf landing;

// Copies the strings before control leaves, because `message` may lie in a stack buffer of the
// caller.
[[noreturn]] void leave(const char* identifier, const char* format, const char* message) {
  *current_error = {identifier, format, message};
  if (current_exit == stand_in::Exit::long_jump) std::longjmp(landing, 1);
  throw Unwinding{};
}

}  // namespace

void stand_in::stand_in_try(const std::function<void()>& call, Exit exit, Error& error) {
  current_exit = exit;
  current_error = &error;
  try {
    // setjmp returns 1 after a long jump, so the call is not run a second time.
    if (setjmp(landing) == 0) call();
  } catch (const Unwinding&) {
  }
}

void mexErrMsgTxt(const char* message) { leave("", "", message); }

void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...) {
  // A longer message is cut to 255 characters.
  char message[256];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  leave(identifier, format, message);
}
