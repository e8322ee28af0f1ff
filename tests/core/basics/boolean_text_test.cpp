#include "core/basics/boolean_text.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BooleanTextTest, ReadsWordsInAnyCaseAndNumbers) {
  const struct { const char* text; std::optional<bool> expected; } cases[] = {
      {"True", true},   {"TRUE", true},   {"tRuE", true},  {"false", false}, {"FALSE", false},
      {"0", false},     {"1", true},      {"-1", true},    {"2.5", true},    {"0.0", false},
      {" true ", true}, {"", std::nullopt}, {"yes", std::nullopt}, {"1x", std::nullopt},
      {"nan", std::nullopt}, {"truee", std::nullopt}, {"0x1", std::nullopt},
      {"1e-400", false}, {"1e400", true}, {".5", true},
  };
  for (const auto& c : cases) EXPECT_EQ(BooleanFromText(c.text), c.expected) << c.text;
}

TEST(BooleanTextTest, WritesTheTextForm) {
  EXPECT_EQ(BooleanText(true), "True");
  EXPECT_EQ(BooleanText(false), "False");
}

}  // namespace
}  // namespace orvane
