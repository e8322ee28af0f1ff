#include "core/basics/text_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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
  // A file name's byte that is no UTF-8 survives, as do the bytes after it.
  EXPECT_EQ(Windows1252FromUtf8("/home/caf\xE9/x"), "/home/caf\xE9/x");
  EXPECT_EQ(Windows1252FromUtf8("\xC3"), "\xC3");
  EXPECT_EQ(Windows1252FromUtf8("\xE2\x82"), "\xE2\x82");
  EXPECT_EQ(Windows1252FromUtf8("\xE2\x82\xAC\xFF"), "\x80\xFF");
}

class TextFileOnDiskTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
};

TEST_F(TextFileOnDiskTest, WritesAndReadsBack) {
  const std::string path = folder_.PathOf("report.htm");
  WriteText(path, "\u00a3 one\r\ntwo");
  std::ifstream raw(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes, "\xA3 one\r\ntwo");
  EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"\u00a3 one", "two"}));
}

// A link at any name the write might use beside the file: what it points at
// stays as it was, and the page still replaces the file.
TEST_F(TextFileOnDiskTest, AWriteNeverFollowsALinkBesideTheFile) {
  namespace fs = std::filesystem;
  const std::string path = folder_.PathOf("TelvarroToolkitReport.htm");
  const std::string target = folder_.WriteFile("elsewhere.txt", "precious");
  fs::create_symlink(target, path + ".new");
  WriteText(path, "page");
  std::ifstream raw(target, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(raw)), {}), "precious");
  EXPECT_TRUE(fs::is_symlink(path + ".new"));
  EXPECT_EQ(ReadText(path), "page");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_.Path())) ++files;
  EXPECT_EQ(files, 3) << "the written file was left beside";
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

// What a careless or hostile CD can hold where a text file belongs: each is
// refused at once with a message naming the file and why, never read forever.
TEST_F(TextFileOnDiskTest, OnlyPlainFilesOfBoundedSizeAreRead) {
  namespace fs = std::filesystem;
  const std::string fifo = folder_.PathOf("fifo.spe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = folder_.PathOf("zeros.spe");
  fs::create_symlink("/dev/zero", zeros);
  const std::string folder = folder_.PathOf("folder.spe");
  fs::create_directory(folder);
  const std::string large = folder_.WriteFile("large.spe", "");
  fs::resize_file(large, kMaxTextFileBytes + 1);
  const std::string largest = folder_.WriteFile("largest.spe", "");
  fs::resize_file(largest, kMaxTextFileBytes);

  const struct {
    std::string path;
    const char* why;
  } cases[] = {{fifo, "a pipe, a device or a socket"},
               {zeros, "a pipe, a device or a socket"},
               {folder, "a folder"},
               {large, "larger than 16777216 bytes"}};
  for (const auto& c : cases) {
    try {
      ReadTextLines(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const TextFileError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(c.path), std::string::npos) << what;
      EXPECT_NE(what.find(c.why), std::string::npos) << what;
    }
  }
  EXPECT_EQ(ReadFileBytes(largest).size(), kMaxTextFileBytes);
}

}  // namespace
}  // namespace orvane
