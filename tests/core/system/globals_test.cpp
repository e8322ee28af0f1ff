#include "core/system/globals.h"

#include <gmock/gmock.h>

#include "support/fake_system_services.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;

TEST(GlobalsTest, AppFolderEndsWithOneSeparatorUnlessRaw) {
  test_support::FakeSystemServices services;
  const struct { std::string folder; FolderForm form; std::string expected; } cases[] = {
      {"/opt/guide", FolderForm::WithSeparator, "/opt/guide/"},
      {"/", FolderForm::WithSeparator, "/"},
      {"/opt/guide", FolderForm::Raw, "/opt/guide"},
  };
  for (const auto& c : cases) {
    services.programFolder = c.folder;
    EXPECT_EQ(AppFolder(services, c.form), c.expected) << c.folder;
  }
}

TEST(GlobalsTest, FirstElementOrEmpty) {
  EXPECT_EQ(FirstElement({"x"}), "x");
  EXPECT_EQ(FirstElement({"a", "b"}), "a");
  EXPECT_EQ(FirstElement({}), "");
}

TEST(GlobalsTest, DeleteFileIgnoresAMissingFile) {
  test_support::FakeSystemServices services;
  services.files = {"/tmp/a"};
  DeleteFile(services, "/tmp/missing");
  DeleteFile(services, "/tmp/a");
  EXPECT_THAT(services.removed, ElementsAre("/tmp/missing", "/tmp/a"));
  EXPECT_TRUE(services.files.empty());
}

TEST(GlobalsTest, DialUpLibraryInEitherFolderTheSystemCopyDecides) {
  const struct {
    std::set<std::string> files;
    bool installed;
    std::string path;
  } cases[] = {
      {{}, false, "/sbin/pppd"},
      {{"/sbin/pppd"}, true, "/sbin/pppd"},
      {{"/usr/sbin/pppd"}, true, "/usr/sbin/pppd"},
      {{"/sbin/pppd", "/usr/sbin/pppd"}, true, "/usr/sbin/pppd"},
  };
  for (const auto& c : cases) {
    test_support::FakeSystemServices services;  // system folder /usr/sbin, Windows folder /sbin
    services.files = c.files;
    EXPECT_EQ(DunInstalled(services), c.installed);
    EXPECT_EQ(DunLibraryPath(services), c.path);
  }
}

TEST(GlobalsTest, DialUpLibraryPathFromAFailedFolderQueryStartsAtTheRoot) {
  test_support::FakeSystemServices services;
  services.systemFolder = "";
  services.windowsFolder = "";
  EXPECT_FALSE(DunInstalled(services));
  EXPECT_EQ(DunLibraryPath(services), "/pppd");
}

TEST(GlobalsTest, FindCdDrivesAppendsInOrderAndKeepsWhatWasThere) {
  test_support::FakeSystemServices services;
  OneBasedList<std::string> list;

  services.cdDriveRoots = std::vector<std::string>{"/media/e/", "/media/f/"};
  EXPECT_TRUE(FindCdDrives(services, list));
  EXPECT_EQ(list, (OneBasedList<std::string>{"/media/e/", "/media/f/"}));

  services.cdDriveRoots = std::vector<std::string>{};
  EXPECT_TRUE(FindCdDrives(services, list));
  EXPECT_EQ(list.Count(), 2);

  OneBasedList<std::string> empty;
  EXPECT_FALSE(FindCdDrives(services, empty));
  services.cdDriveRoots = std::nullopt;
  EXPECT_FALSE(FindCdDrives(services, list));
  EXPECT_EQ(list.Count(), 2);
}

}  // namespace
}  // namespace orvane
