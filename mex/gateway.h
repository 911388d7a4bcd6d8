// The two entry points that the module exports.
#pragma once

#include <cstdint>

#include "matlab/host.h"

extern "C" {

// trelvo(command, inputs...): nrhs arguments in prhs, nlhs results asked for in plhs.
void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs);

// Tells MATLAB which release and which array interface the module was made for.
void mexfilerequiredapiversion(std::int32_t* release, std::int32_t* array_api);

}  // extern "C"
