#include "core/basics/text_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace orvane {
namespace {

TEST(TextFileTest, SplitsOnEveryKindOfLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb\rc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("\r\n"), Lines{""});
}

TEST(TextFileTest, ConvertsWindows1252BothWays) {
  const std::string bytes = "caf\xE9 \x80 \x93quote\x94 \x81";
  const std::string text = Utf8FromWindows1252(bytes);
  EXPECT_EQ(text, "caf\u00e9 \u20ac \u201cquote\u201d \u0081");
  EXPECT_EQ(Windows1252FromUtf8(text), bytes);
  EXPECT_EQ(Windows1252FromUtf8("\u4e2d"), "?");
}

class TextFileOnDiskTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

TEST_F(TextFileOnDiskTest, WritesAndReadsBack) {
  const std::string path = folder_.PathOf("report.htm");
  WriteText(path, "\u00a3 one\r\ntwo");
  std::ifstream raw(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes, "\xA3 one\r\ntwo");
  EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"\u00a3 one", "two"}));
}

TEST_F(TextFileOnDiskTest, MissingFileNamesTheFile) {
  const std::string path = folder_.PathOf("missing.spe");
  try {
    ReadTextLines(path);
    FAIL() << "no error";
  } catch (const TextFileError& error) {
    EXPECT_NE(std::string(error.what()).find("missing.spe"), std::string::npos);
  }
  EXPECT_THROW(WriteText(folder_.PathOf("no/such/folder"), "x"), TextFileError);
}

}  // namespace
}  // namespace orvane
