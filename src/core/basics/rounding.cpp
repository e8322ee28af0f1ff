#include "core/basics/rounding.h"

#include <cassert>
#include <cmath>

namespace orvane {

int32_t RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  double rounded = lower;
  if (fraction > 0.5) {
    rounded = lower + 1.0;
  } else if (fraction == 0.5) {
    rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  }
  assert(rounded >= INT32_MIN && rounded <= INT32_MAX && "value out of 32-bit range");
  return static_cast<int32_t>(rounded);
}

}  // namespace orvane
