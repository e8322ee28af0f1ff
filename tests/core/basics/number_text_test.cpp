#include "core/basics/number_text.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LeadingNumberTest, ReadsAsFarAsTheNumberGoes) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"120", 120}, {"  12 ", 12}, {"\t1 2\t3", 123}, {"7.5", 7.5}, {"-3", -3},
               {"+ 4", 4},   {".5", 0.5},   {"1.2.3", 1.2},    {"12abc", 12}, {"1e2", 100},
               {"1e", 1},    {"1e+", 1},    {"abc", 0},        {"", 0},       {"-", 0},
               {".", 0},     {"0x10", 0},  {"1e-400", 0},   {"0.001e-999999999999", 0},
               {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(WholeTextNumberTest, AcceptsOnlyANumberWithBlanksAround) {
  EXPECT_EQ(WholeTextNumber(" 120 "), 120.0);
  EXPECT_EQ(WholeTextNumber("\t-2.5"), -2.5);
  EXPECT_EQ(WholeTextNumber("+3"), 3.0);
  // Beyond a double's reach: too small is 0, too large is infinite,
  // judged by the size of the number and not by its exponent alone.
  EXPECT_EQ(WholeTextNumber("1e-400"), 0.0);
  EXPECT_EQ(WholeTextNumber("-0.00000000001e-320"), 0.0);
  EXPECT_EQ(WholeTextNumber(std::string(400, '9') + "e-50"), HUGE_VAL);
  EXPECT_EQ(WholeTextNumber("0." + std::string(400, '0') + "1e20"), 0.0);
  for (const char* bad : {"", "  ", "1 2", "12x", "x12", "-", "1.2.3", "1e"}) {
    EXPECT_EQ(WholeTextNumber(bad), std::nullopt) << bad;
  }
}

TEST(RoundedToInt32Test, RoundsHalvesToEvenWithinRange) {
  EXPECT_EQ(RoundedToInt32(7.5), 8);
  EXPECT_EQ(RoundedToInt32(6.5), 6);
  EXPECT_EQ(RoundedToInt32(-2.5), -2);
  EXPECT_EQ(RoundedToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(RoundedToInt32(-2147483648.5), -2147483648);
  EXPECT_EQ(RoundedToInt32(2147483647.5), std::nullopt);
  EXPECT_EQ(RoundedToInt32(1e300), std::nullopt);
}

}  // namespace
}  // namespace orvane
