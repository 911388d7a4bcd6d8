// All that the module asks of its host, MATLAB or Octave. Sizes and indices are 64 bits wide.
#pragma once

#include <cstdint>

// An array of the host's, known only by its address.
struct mxArray;

extern "C" {

bool mxIsDouble(const mxArray* array);
bool mxIsSparse(const mxArray* array);
std::uint64_t mxGetNumberOfDimensions(const mxArray* array);
std::uint64_t mxGetM(const mxArray* array);  // rows
std::uint64_t mxGetN(const mxArray* array);  // columns

// The real parts: all of them column by column, or one for each stored entry of a sparse array.
void* mxGetData(const mxArray* array);

// A sparse array's columns + 1 column starts, and the row of each of its stored entries.
std::uint64_t* mxGetJc(const mxArray* array);
std::uint64_t* mxGetIr(const mxArray* array);

// A new sparse array with room for `capacity` entries, never null. Complexity 0 makes it real.
mxArray* mxCreateSparse(std::uint64_t rows, std::uint64_t columns, std::uint64_t capacity,
                        int complexity);

// Returns 0 if the array is text that fits into the buffer with its terminator, and now stands
// there.
int mxGetString(const mxArray* array, char* buffer, std::uint64_t buffer_length);

// These leave by a C++ exception or a long jump through the module's frames. No function that can
// reach them may be noexcept or hold anything with a destructor.
[[noreturn]] void mexErrMsgTxt(const char* message);
[[noreturn]] void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...);

int mexPrintf(const char* format, ...);

}  // extern "C"
