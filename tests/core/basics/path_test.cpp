#include "core/basics/path.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

const std::string S(1, kPathSeparator);

TEST(PathTest, JoinAddsOneSeparator) {
  EXPECT_EQ(JoinPath("cd", "avis"), "cd" + S + "avis");
  EXPECT_EQ(JoinPath("cd" + S, "avis"), "cd" + S + "avis");
  EXPECT_EQ(JoinPath("", "pppd"), S + "pppd");
}

TEST(PathTest, TrailingSeparatorOnlyWhenMissing) {
  EXPECT_EQ(WithTrailingSeparator("cd"), "cd" + S);
  EXPECT_EQ(WithTrailingSeparator("cd" + S), "cd" + S);
  EXPECT_EQ(WithTrailingSeparator(S), S);
  EXPECT_EQ(WithTrailingSeparator(""), "");
}

}  // namespace
}  // namespace orvane
