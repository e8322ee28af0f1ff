#include "core/widgets/flash_file.h"

#include <gtest/gtest.h>

#include "core/basics/text_file.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

using Cues = std::vector<FlashCue>;

class FlashFileTest : public ::testing::Test {
 protected:
  std::vector<FlashCue> Read(std::string_view bytes) {
    return ReadFlashFile(folder_.WriteFile("clip.fla", bytes));
  }
  test_support::TempFolder folder_;
};

TEST_F(FlashFileTest, ReadsCuesInFileOrder) {
  EXPECT_EQ(Read("120:3\r\n40:7\r\n40:1\r\n0:2"), (Cues{{120, 3}, {40, 7}, {40, 1}, {0, 2}}));
}

TEST_F(FlashFileTest, SkipsCommentsAndShortLines) {
  EXPECT_EQ(Read("// intro cues\r\n\r\n1:\r\n//\r\n12\r\n1:2\r\n"), (Cues{{1, 2}}));
}

TEST_F(FlashFileTest, ReadsEachPartByTheStrictNumberRule) {
  EXPECT_EQ(Read(" 120 :\t3 \r\n7.5:2.5\r\n6.5:-1\r\n+8:+1\r\n1e-400:-1e-400\r\n"),
            (Cues{{120, 3}, {8, 2}, {6, -1}, {8, 1}, {0, 0}}));
}

TEST_F(FlashFileTest, FailuresNameFileAndLine) {
  const struct {
    const char* bytes;
    const char* mentions;
  } cases[] = {{"1:2\r\n // indented comment\r\n", "line 2"},
               {"1:2\r\n\r\n120 3\r\n", "line 3"},
               {"x:2\r\n", "line 1"},
               {"12:\t \r\n", "line 1"},
               {"1 2:3\r\n", "line 1"},
               {"99999999999:1\r\n", "line 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    try {
      Read(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const FlashFileError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("clip.fla"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

TEST_F(FlashFileTest, AFileWithoutACueLineGivesNoCues) {
  EXPECT_EQ(Read(""), Cues{});
  EXPECT_EQ(Read("// only a comment\r\n12\r\n"), Cues{});
}

TEST_F(FlashFileTest, MissingFileIsATextFileError) {
  EXPECT_THROW(ReadFlashFile(folder_.PathOf("missing.fla")), TextFileError);
}

}  // namespace
}  // namespace orvane
