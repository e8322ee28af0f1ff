/*
 * Checks how ReadSpeechFile turns a file of CRLF-separated frame:text lines into ScriptLine
 * values, and how it fails. Each case writes its bytes to a temporary clip.spe through Read, so
 * the real file-reading path runs.
 */
#include "core/media/speech_file.h"

#include <gtest/gtest.h>

#include "core/basics/text_file.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

using Lines = std::vector<ScriptLine>;

class SpeechFileTest : public ::testing::Test {
 protected:
  std::vector<ScriptLine> Read(std::string_view bytes) {
    return ReadSpeechFile(folder_.WriteFile("clip.spe", bytes));
  }
  test_support::TempFolder folder_;
};

TEST_F(SpeechFileTest, ReadsTheFrameBeforeTheFirstColon) {
  // Spaces and tabs anywhere in the number are dropped, halves round to even (7.5 gives 8, 6.5
  // gives 6), trailing letters are ignored, no digits gives 0, and a value too small to represent
  // reads as 0.
  const struct {
    const char* before;
    int32_t frame;
  } cases[] = {{"120", 120}, {"  12 ", 12}, {"\t1 2", 12}, {"7.5", 8}, {"6.5", 6},
               {"12abc", 12}, {"abc", 0},   {"", 0},       {"-4", -4},
               {"1e-400", 0}, {"-1e-400", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Read(std::string(c.before) + ":words\r\n"), (Lines{{c.frame, "words"}})) << c.before;
  }
}

TEST_F(SpeechFileTest, KeepsTheTextAfterTheFirstColonExactly) {
  EXPECT_EQ(Read("10: Time: 10 o'clock  \r\n"), (Lines{{10, " Time: 10 o'clock  "}}));
  EXPECT_EQ(Read("10:\r\n"), (Lines{{10, ""}}));
}

TEST_F(SpeechFileTest, SkipsEmptyLinesAndKeepsFileOrder) {
  EXPECT_EQ(Read("\r\n5:one\r\n\r\n\r\n3:two\r\n20:three"),
            (Lines{{5, "one"}, {3, "two"}, {20, "three"}}));
  EXPECT_EQ(Read(""), Lines{});
  EXPECT_EQ(Read("\r\n\r\n"), Lines{});
}

TEST_F(SpeechFileTest, ConvertsFromWindows1252) {
  EXPECT_EQ(Read("1:caf\xE9 \x93quoted\x94\r\n"), (Lines{{1, "caf\u00e9 \u201cquoted\u201d"}}));
}

TEST_F(SpeechFileTest, LineWithoutColonNamesFileAndLine) {
  try {
    Read("1:fine\r\n\r\n  no colon here\r\n");
    FAIL() << "no error";
  } catch (const SpeechFileError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("clip.spe"), std::string::npos) << what;
    EXPECT_NE(what.find("line 3"), std::string::npos) << what;
  }
}

TEST_F(SpeechFileTest, FrameBeyond32BitsIsAnError) {
  EXPECT_THROW(Read("99999999999:too far\r\n"), SpeechFileError);
}

TEST_F(SpeechFileTest, MissingFileIsATextFileError) {
  EXPECT_THROW(ReadSpeechFile(folder_.PathOf("missing.spe")), TextFileError);
}

}  // namespace
}  // namespace orvane
