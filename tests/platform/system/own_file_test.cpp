/*
 * Checks that reading an own file gives bytes only for a missing path or a plain, unlinked file
 * within the size limit, and nothing for any other entry. Each case builds one kind of entry at
 * the same path, reads it with a 10-byte limit, and removes it before the next case.
 */
#include "platform/qt/system/own_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

namespace fs = std::filesystem;

TEST(OwnFileTest, OnlyAPlainFileOfBoundedSizeIsRead) {
  test_support::TempFolder folder;
  const std::string path = folder.PathOf("own");
  const std::string plain = folder.WriteFile("plain", "[Force]\r\n");
  const struct {
    const char* what;
    std::function<void()> make;
    // An empty optional means the read was refused; an empty string means empty contents, which a
    // missing path also gives.
    std::optional<std::string> read;
  } cases[] = {
      {"nothing", [] {}, ""},
      {"a plain file", [&] { folder.WriteFile("own", "0123456789"); }, "0123456789"},
      {"an empty file", [&] { folder.WriteFile("own", ""); }, ""},
      {"a file one byte too large", [&] { folder.WriteFile("own", "0123456789A"); }, std::nullopt},
      {"a link to a plain file", [&] { fs::create_symlink(plain, path); }, std::nullopt},
      {"a link to nothing", [&] { fs::create_symlink(folder.PathOf("gone"), path); }, std::nullopt},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }, std::nullopt},
      {"a pipe nobody writes", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, std::nullopt},
      {"a folder", [&] { fs::create_directory(path); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Ten bytes, exactly the limit, are read, while eleven are refused.
    EXPECT_EQ(ReadOwnFile(path, 10), c.read);
    // remove_all deletes a link itself without following it, which frees the path for the next
    // case.
    fs::remove_all(path);
  }
}

}  // namespace
}  // namespace orvane::qt
