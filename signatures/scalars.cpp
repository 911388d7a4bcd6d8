/*
 * Picks or computes each result with bare comparisons and one product; a NaN fails every
 * comparison.
 */
#include "signatures/scalars.h"

namespace trelvo {

double scalar_min(double a, double b) { return a < b ? a : b; }

double scalar_max(double a, double b) { return a > b ? a : b; }

double scalar_square(double x) { return x * x; }

double scalar_sign(double x) {
  if (x < 0) return -1.0;
  if (x > 0) return 1.0;
  return x;
}

}  // namespace trelvo
