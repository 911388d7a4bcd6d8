#include "mex/gateway.h"

#include <cstring>

#include "mex/wrappers.h"
#include "signatures/signatures.h"

namespace trelvo {

constexpr struct {
  const char* command;
  MexWrapper* run;
} mex_wrappers[] = {
    {calcAB_signature.name, calcAB_mex_wrapper},
    {calcATQATS_signature.name, calcATQATS_mex_wrapper},
    {calcGp_signature.name, calcGp_mex_wrapper},
    {calcGrad_signature.name, calcGrad_mex_wrapper},
    {calcHp_signature.name, calcHp_mex_wrapper},
};

}  // namespace trelvo

void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray* const* prhs) {
  // Room for the longest command. A longer text makes mxGetString fail, so none matches cut short.
  char command_buffer[sizeof "calcATQATS"];
  if (nrhs >= 1 && mxGetString(prhs[0], command_buffer, sizeof command_buffer) == 0) {
    for (const auto& [command, run] : trelvo::mex_wrappers) {
      if (std::strcmp(command_buffer, command) == 0) return run(nlhs, plhs, nrhs - 1, prhs + 1);
    }
  }
  mexErrMsgTxt(trelvo::command_message);
}

void mexfilerequiredapiversion(std::int32_t* release, std::int32_t* array_api) {
  *release = 0x0002016B;    // R2016b
  *array_api = 0x07300000;  // 7.3: sizes and indices of 64 bits
}
