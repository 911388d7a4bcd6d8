// Four functions on single doubles, exact also for zeros and NaN.
#pragma once

namespace trelvo {

// Both give b when the comparison fails: for equal values, zeros of either sign, and any NaN.
double scalar_min(double a, double b);
double scalar_max(double a, double b);

double scalar_square(double x);

// -1.0 or 1.0; a zero or a NaN comes back unchanged.
double scalar_sign(double x);

}  // namespace trelvo
