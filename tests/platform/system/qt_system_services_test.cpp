/*
 * Checks the Qt system services against paths inside a temporary folder. The fixture passes the
 * desktop, program files, system, windows, mount table and program paths, all under that folder.
 * The tests cover finding CD files whatever their letter case, reading CD drives from a mount
 * table, copying a folder whole or not at all, the fixed folders, and removing files.
 */
#include "platform/qt/system/qt_system_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/file_size_limit.h"
#include "platform/write_file.h"

namespace orvane::qt {
namespace {

using ::testing::ElementsAre;

class QtSystemServicesTest : public ::testing::Test {
 protected:
  // Builds an absolute path under the temporary root as a standard string, the form the services
  // take.
  std::string Path(const QString& relative) const { return root_.filePath(relative).toStdString(); }
  QtSystemServices Services() const {
    // The argument order matches the folder getters checked below; the fifth path is read as the
    // mount table.
    return QtSystemServices({Path("Desktop"), Path("share"), Path("usr/sbin"), Path("sbin"), Path("mounts"),
                             Path("app")});
  }
  QTemporaryDir root_;
};

TEST_F(QtSystemServicesTest, FilesOnTheCdAreFoundWithoutRegardToCase) {
  WriteFile(root_.filePath("cd/ORVANE/avis/Introduction.AVI"));
  auto services = Services();

  // Each path part is matched against the folder's entries without regard to case, and ActualPath
  // gives the spelling on disk.
  EXPECT_TRUE(services.FileExists(Path("cd/orvane/AVIS/introduction.avi")));
  EXPECT_EQ(services.ActualPath(Path("cd/orvane/AVIS/introduction.avi")),
            Path("cd/ORVANE/avis/Introduction.AVI"));
  EXPECT_TRUE(services.FileExists(Path("cd/orvane")));  // a folder counts
  EXPECT_FALSE(services.FileExists(Path("cd/orvane/avis/credits.avi")));
  // A path with no match comes back unchanged.
  EXPECT_EQ(services.ActualPath(Path("cd/nothing/here")), Path("cd/nothing/here"));
  EXPECT_FALSE(services.FileExists(""));
}

TEST_F(QtSystemServicesTest, CdDrivesFromTheMountTableInItsOrder) {
  WriteFile(root_.filePath("mounts"),
            "/dev/vda1 / ext4 rw 0 0\n"
            "/dev/sr1 /media/cdrom1 iso9660 ro 0 0\n"
            "proc /proc proc rw 0 0\n"
            "/dev/sr0 /media/My\\040Disc udf ro 0 0\n"
            "/dev/loop3 /mnt/image iso9660 ro 0 0\n");
  auto services = Services();
  // Only the iso9660 and udf mounts count, in file order; the mount table's "\040" escape becomes
  // a space, and each root gains a trailing slash.
  EXPECT_THAT(services.CdDriveRoots().value(),
              ElementsAre("/media/cdrom1/", "/media/My Disc/", "/mnt/image/"));

  WriteFile(root_.filePath("mounts"), "/dev/vda1 / ext4 rw 0 0\n");
  // A table with no CD mounts gives an empty list, while a missing table gives no value at all.
  EXPECT_THAT(services.CdDriveRoots().value(), ElementsAre());

  QFile::remove(root_.filePath("mounts"));
  EXPECT_FALSE(services.CdDriveRoots().has_value());
}

TEST_F(QtSystemServicesTest, CopiesAFolderIntoAnExistingFolder) {
  WriteFile(root_.filePath("cd/ORVANE/isp.ico"), "icon");
  WriteFile(root_.filePath("cd/ORVANE/report.ico"), "icon2");
  QDir().mkpath(root_.filePath("share"));
  auto services = Services();

  // Copying into an existing folder puts the source under it by its on-disk name, ORVANE.
  EXPECT_TRUE(services.CopyItem(Path("cd/orvane"), Path("share")));
  EXPECT_TRUE(QFile::exists(root_.filePath("share/ORVANE/isp.ico")));
  EXPECT_TRUE(QFile::exists(root_.filePath("share/ORVANE/report.ico")));
  // Again over the first copy.
  EXPECT_TRUE(services.CopyItem(Path("cd/orvane"), Path("share")));
  // A missing source fails.
  EXPECT_FALSE(services.CopyItem(Path("cd/missing"), Path("share")));
}

// A folder copy cut short, here by a file-size limit as a full disk would cut
// it: nothing stands where the copy was to go, nor beside it, so a later run
// copies again instead of taking a half copy for the whole.
TEST_F(QtSystemServicesTest, AFolderCopyCutShortLeavesNothingBehind) {
  WriteFile(root_.filePath("cd/ORVANE/orvaneicon.ico"), "icon");
  WriteFile(root_.filePath("cd/ORVANE/large.bin"), QByteArray(256 * 1024, 'x'));
  auto services = Services();
  // A 64 KiB file-size limit cuts off the 256 KiB file partway through the copy.
  const std::optional<bool> copied = UnderFileSizeLimit(
      64 * 1024, [&] { return services.CopyItem(Path("cd/ORVANE"), Path("share/orvane")); });
  ASSERT_TRUE(copied.has_value());
  EXPECT_FALSE(*copied) << "the cut-short copy was reported as done";
  EXPECT_FALSE(services.FileExists(Path("share/orvane")));
  // The share folder must be empty, so nothing partial is left beside the target.
  EXPECT_EQ(QDir(root_.filePath("share")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

  EXPECT_TRUE(services.CopyItem(Path("cd/ORVANE"), Path("share/orvane")));
  // Without the limit, the retry copies the large file in full.
  EXPECT_EQ(QFile(root_.filePath("share/orvane/large.bin")).size(), 256 * 1024);
}

TEST_F(QtSystemServicesTest, FoldersAndTheProgramsOwn) {
  auto services = Services();
  EXPECT_EQ(services.DesktopFolder(), Path("Desktop"));
  EXPECT_EQ(services.ProgramFilesFolder(), Path("share"));
  EXPECT_EQ(services.SystemFolder(), Path("usr/sbin"));
  EXPECT_EQ(services.WindowsFolder(), Path("sbin"));
  EXPECT_EQ(services.ProgramFolder(), Path("app"));
  // The dial-up library name is expected to be pppd.
  EXPECT_EQ(services.DialUpLibraryName(), "pppd");
}

TEST_F(QtSystemServicesTest, RemoveFileIgnoresFailures) {
  WriteFile(root_.filePath("Desktop/Report.htm"));
  auto services = Services();
  // The lower-case name finds Report.htm, because lookup ignores case.
  services.RemoveFile(Path("Desktop/report.htm"));
  EXPECT_FALSE(QFile::exists(root_.filePath("Desktop/Report.htm")));
  // Removing the file again and removing an empty path must both return quietly.
  services.RemoveFile(Path("Desktop/report.htm"));
  services.RemoveFile("");
}

}  // namespace
}  // namespace orvane::qt
