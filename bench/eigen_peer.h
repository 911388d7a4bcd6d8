// The five operations as a user of Eigen would write them, free to sum in any order.
#pragma once

#include "kernels/kernels.h"

namespace eigen_peer {

// Every input and the output must be given.
trelvo::KernelEntry calcAB, calcATQATS, calcGp, calcHp, calcGrad;

}  // namespace eigen_peer
