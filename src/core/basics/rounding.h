// Fractions become whole numbers (twips, frames, gaps) by one rule everywhere:
// to the nearest whole number, halves to the even neighbour.
#pragma once

#include <cstdint>

namespace orvane {

// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. The result must fit in 32 bits.
int32_t RoundHalfEven(double value);

}  // namespace orvane
