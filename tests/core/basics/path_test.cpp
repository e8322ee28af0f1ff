#include "core/basics/path.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace orvane {
namespace {

const std::string kSeparator(1, kPathSeparator);

TEST(PathTest, JoinAddsOneSeparator) {
  EXPECT_EQ(JoinPath("cd", "avis"), "cd" + kSeparator + "avis");
  EXPECT_EQ(JoinPath("cd" + kSeparator, "avis"), "cd" + kSeparator + "avis");
  EXPECT_EQ(JoinPath("", "pppd"), kSeparator + "pppd");
}

TEST(PathTest, TrailingSeparatorOnlyWhenMissing) {
  EXPECT_EQ(WithTrailingSeparator("cd"), "cd" + kSeparator);
  EXPECT_EQ(WithTrailingSeparator("cd" + kSeparator), "cd" + kSeparator);
  EXPECT_EQ(WithTrailingSeparator(kSeparator), kSeparator);
  EXPECT_EQ(WithTrailingSeparator(""), "");
}

TEST(PathTest, CaseBlindPathFindsTheSpellingOnDisk) {
  test_support::TempFolder folder;
  const std::string root = folder.Path().string();
  folder.WriteFile("ORVANE", "");
  std::filesystem::create_directories(folder.Path() / "avis");
  std::filesystem::create_directories(folder.Path() / "Flash" / "sub");
  std::filesystem::create_directories(folder.Path() / "FLASH");
  folder.WriteFile("avis/Introduction.AVI", "");
  const struct {
    std::string wanted;
    std::string found;
  } cases[] = {
      {"/ORVANE", "/ORVANE"},
      {"/orvane", "/ORVANE"},
      {"/AVIS/introduction.avi", "/avis/Introduction.AVI"},
      {"/flash/", "/FLASH/"},  // of two spellings, the first in byte order
      {"/Flash/SUB", "/Flash/sub"},
      {"/avis/credits.avi", "/avis/credits.avi"},  // not there: unchanged
      {"/nothing/introduction.avi", "/nothing/introduction.avi"},
  };
  for (const auto& c : cases) EXPECT_EQ(CaseBlindPath(root + c.wanted), root + c.found) << c.wanted;
  EXPECT_EQ(CaseBlindPath(""), "");
}

TEST(PathTest, FileUrlsHoldAnyNameAsAscii) {
  EXPECT_EQ(FileUrl("/home/user/.local/share/orvane/TelvarroToolkitReport.htm"),
            "file:///home/user/.local/share/orvane/TelvarroToolkitReport.htm");
  EXPECT_EQ(FileUrl("/home/my user/caf\xE9/100%/a\r\nURL=x#?"),
            "file:///home/my%20user/caf%E9/100%25/a%0D%0AURL%3Dx%23%3F");
  EXPECT_EQ(FileUrl("/caf\xC3\xA9~_-."), "file:///caf%C3%A9~_-.");
}

}  // namespace
}  // namespace orvane
