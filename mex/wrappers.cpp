/*
 * Gives each of the five operations a plain function around the shared mex_wrapper template, so
 * that the gateway's table of commands can hold its address. The two raisers serve that template:
 * it calls one when a count exceeds the signature's limit and the other when a kernel returns a
 * nonzero status. Neither returns, so the template needs no error path of its own.
 */
#include "mex/wrappers.h"

#include <cstdio>

namespace trelvo {

// The host is handed a finished format, in which only the count is left to fill in.
constexpr int format_capacity = 128;

void raise_too_many(const char* operation, const char* kind, int count, int limit) {
  char format[format_capacity];
  // The doubled percent sign leaves a plain %d for the host. With four inputs to calcAB the format
  // ends in "(%d, max 3)" and the message in "(4, max 3)".
  std::snprintf(format, sizeof format,
                "Evaluation of \"%s\" failed. Too many %s arguments (%%d, max %d)", operation, kind,
                limit);
  mexErrMsgIdAndTxt(error_identifier, format, count);
}

void raise_kernel_failure(const char* operation) {
  char format[format_capacity];
  std::snprintf(format, sizeof format, "Evaluation of \"%s\" failed.", operation);
  mexErrMsgIdAndTxt(error_identifier, format);
}

void calcAB_mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  mex_wrapper<calcAB_signature>(nlhs, plhs, argc, argv);
}

void calcATQATS_mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  mex_wrapper<calcATQATS_signature>(nlhs, plhs, argc, argv);
}

void calcGp_mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  mex_wrapper<calcGp_signature>(nlhs, plhs, argc, argv);
}

void calcGrad_mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  mex_wrapper<calcGrad_signature>(nlhs, plhs, argc, argv);
}

void calcHp_mex_wrapper(int nlhs, mxArray** plhs, int argc, const mxArray* const* argv) {
  mex_wrapper<calcHp_signature>(nlhs, plhs, argc, argv);
}

}  // namespace trelvo
