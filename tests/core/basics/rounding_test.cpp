#include "core/basics/rounding.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  const struct { double value; int32_t expected; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {120.25, 120}, {120.5, 120}, {121.5, 122}, {0.49999, 0}, {2.51, 3}, {-2.51, -3}, {7.0, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace orvane
