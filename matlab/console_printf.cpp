// The console program has no host to print for it.

#include <cstdarg>
#include <cstdio>

#include "matlab/host.h"

int mexPrintf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int written = std::vprintf(format, arguments);
  va_end(arguments);
  return written;
}
