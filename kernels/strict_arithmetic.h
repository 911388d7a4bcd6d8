// Refuses to compile the kernels under options that would change the bits of their results.
// Contraction into fused multiply-adds cannot be detected from here; the build switches it off.
#pragma once

#include <cfloat>

#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__ || (defined(__GCC_IEC_559) && !__GCC_IEC_559)
#error "trelvo's results are exact to the bit: fast-math reorders sums and drops -0.0, Inf and NaN"
#endif

#if FLT_EVAL_METHOD == 2 || FLT_EVAL_METHOD < 0
#error "trelvo's results are exact to the bit: excess precision (x87) rounds differently; use SSE2"
#endif

// Clang has no macro for -funsafe-math-optimizations and its parts, but rejects this pragma under
// them and quotes the line.
#ifdef __clang__
#pragma float_control(except, on, push)  // trelvo's results are exact to the bit: no fast-math
#pragma float_control(pop)
#endif
