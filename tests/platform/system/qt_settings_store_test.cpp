#include "platform/qt/system/qt_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include "platform/tiny_disk.h"
#include "platform/write_file.h"

namespace orvane::qt {
namespace {

class QtSettingsStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir folder_;
  QtSettingsStore store_{folder_.path()};
};

TEST_F(QtSettingsStoreTest, MissingKeyGivesTheDefaultStoredEmptyStaysEmpty) {
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Manu", "Toolkit unable to detect this."),
            "Toolkit unable to detect this.");
  store_.SaveSetting("Guide", "AppData", "Manu", "");
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Manu", "Toolkit unable to detect this."), "");
}

TEST_F(QtSettingsStoreTest, SaveReplacesAndDeleteRemovesOneKey) {
  store_.SaveSetting("Guide", "AppData", "Modem", "False");
  store_.SaveSetting("Guide", "AppData", "Modem", "True");
  store_.SaveSetting("Guide", "AppData", "Phone", "True");
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Modem", "FALSE"), "True");

  store_.DeleteSetting("Guide", "AppData", "Modem");
  store_.DeleteSetting("Guide", "AppData", "NoSuchKey");
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Modem", "FALSE"), "FALSE");
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Phone", "FALSE"), "True");
}

TEST_F(QtSettingsStoreTest, SectionsAndApplicationsAreApart) {
  store_.SaveSetting("Guide", "Force", "Modem", "TRUE");
  EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Modem", "FALSE"), "FALSE");
  EXPECT_EQ(store_.GetSetting("Other", "Force", "Modem", ""), "");
}

// Written by hand as the README shows, read exactly as written; stored by
// the guide, read back byte for byte; and the hand-written lines survive.
TEST_F(QtSettingsStoreTest, ValuesWrittenByHandOrStoredReadBackExactly) {
  const std::string values[] = {"/srv/cd image/", "/srv/cd, image/", "/srv/cd;1/", "C:\\cdimage\\",
                                "/srv/\"cd\" it's/"};
  for (const std::string& value : values) {
    WriteFile(folder_.filePath("Guide.ini"), QByteArray::fromStdString("[Force]\nCD%2A=" + value + "\nCD=E\n"));
    EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", ""), value);
    EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD", ""), "E");

    store_.SaveSetting("Guide", "AppData", "Manu", value + " \n");
    EXPECT_EQ(store_.GetSetting("Guide", "AppData", "Manu", ""), value + " \n");
    EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", ""), value);
  }
}

// A pipe, a device or a folder where the file belongs reads as no settings
// at once, and is left as it is.
TEST_F(QtSettingsStoreTest, ASettingsPathThatIsNoFileReadsAsNoSettings) {
  const QString path = folder_.filePath("Guide.ini");
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"a device", [&] { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
  };
  for (const auto& c : cases) {
    c.make();
    const QFileInfo before(path);
    EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", "none"), "none") << c.name;
    store_.SaveSetting("Guide", "AppData", "Modem", "True");
    store_.DeleteSetting("Guide", "AppData", "Modem");
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.name;
    EXPECT_EQ(after.isDir(), before.isDir()) << c.name;
    EXPECT_FALSE(after.isFile()) << c.name;
    QFile::remove(path);
    QDir(path).removeRecursively();
  }
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs two other programs that each store count keys of their own at the
// same moment, and counts the keys the file holds in the end.
int KeysKeptByTwoWriters(const QString& folder, int count, int lockWaitMs = 2000) {
  QProcess writers[2];
  const char* prefixes[] = {"first", "second"};
  for (int i = 0; i < 2; ++i) {
    writers[i].start(ORVANE_SETTINGS_KEY_WRITER,
                     {folder, prefixes[i], QString::number(count), QString::number(lockWaitMs)});
  }
  for (QProcess& writer : writers) {
    EXPECT_TRUE(writer.waitForFinished(120000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  }
  QtSettingsStore store(folder);
  int kept = 0;
  for (const char* prefix : prefixes) {
    for (int i = 0; i < count; ++i) {
      kept += store.GetSetting("Guide", "AppData", prefix + std::to_string(i), "") == "True" ? 1 : 0;
    }
  }
  return kept;
}

// Two programs storing keys at the same moment: each reads the file, adds
// its key and writes it back, and neither may write over the other's keys.
TEST_F(QtSettingsStoreTest, TwoWritersAtOnceKeepEveryKey) {
  constexpr int kKeysEach = 300;
  EXPECT_EQ(KeysKeptByTwoWriters(folder_.path(), kKeysEach), 2 * kKeysEach);
}

// The lock file beside the settings cannot serve: something else stands in
// its place, or a program holds it and never lets go. Two writers still keep
// each other's keys.
TEST_F(QtSettingsStoreTest, TwoWritersKeepEveryKeyWhenTheLockFileCannotServe) {
  constexpr int kKeysEach = 20;
  const QString lockPath = folder_.filePath("Guide.ini.lock");
  int holder = -1;
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(lockPath)); }},
      {"a link", [&] { ASSERT_TRUE(QFile::link(folder_.filePath("elsewhere.lock"), lockPath)); }},
      {"held by another program",
       [&] {
         holder = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
         ASSERT_EQ(::flock(holder, LOCK_EX), 0);
       }},
  };
  for (const auto& c : cases) {
    c.make();
    EXPECT_EQ(KeysKeptByTwoWriters(folder_.path(), kKeysEach, 20), 2 * kKeysEach) << c.name;
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath("elsewhere.lock"))) << c.name;
    if (holder >= 0) ::close(holder);
    holder = -1;
    QFile::remove(folder_.filePath("Guide.ini"));
    QFile::remove(lockPath);
    QDir(lockPath).removeRecursively();
  }
}

// On a full disk a save fails: the file keeps every byte it had (a
// hand-written CD root among them), no half-written file is left beside it,
// and the next save once there is room goes through.
TEST(QtSettingsStoreOnAFullDisk, AFailedSaveLeavesTheFileExactlyAsItWas) {
  TinyDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "needs the right to mount a tmpfs";
  const QString path = QDir(disk.Path()).filePath("Guide.ini");
  const QByteArray before = "[Force]\r\nCD%2A=/srv/cd/\r\n[AppData]\r\nModem=True\r\n";
  WriteFile(path, before);
  QtSettingsStore store(disk.Path());
  disk.Fill();
  store.SaveSetting("Guide", "AppData", "Telephone", "True");
  store.DeleteSetting("Guide", "AppData", "Modem");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(QDir(disk.Path()).entryList({"Guide.ini.*.new"}, QDir::Files | QDir::Hidden), QStringList());
  EXPECT_EQ(store.GetSetting("Guide", "Force", "CD*", ""), "/srv/cd/");
  disk.Empty();
  store.SaveSetting("Guide", "AppData", "Telephone", "True");
  EXPECT_EQ(store.GetSetting("Guide", "AppData", "Telephone", ""), "True");
  EXPECT_EQ(store.GetSetting("Guide", "Force", "CD*", ""), "/srv/cd/");
}

// A link in the settings file's place is not followed, read or written through.
TEST_F(QtSettingsStoreTest, ALinkInTheFilesPlaceIsNeitherReadNorWrittenThrough) {
  const QString target = folder_.filePath("user-file");
  const QByteArray targetBytes = "[Force]\r\nCD%2A=/elsewhere/\r\n";
  WriteFile(target, targetBytes);
  ASSERT_TRUE(QFile::link(target, folder_.filePath("Guide.ini")));
  EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", "none"), "none");
  store_.SaveSetting("Guide", "AppData", "Modem", "True");
  EXPECT_EQ(FileBytes(target), targetBytes);
  EXPECT_TRUE(QFileInfo(folder_.filePath("Guide.ini")).isSymLink());
}

// Saved by an editor with a byte-order mark: the first section still reads,
// and the guide's own write keeps the file as the editor had it.
TEST_F(QtSettingsStoreTest, AFileSavedWithAByteOrderMarkReadsWhole) {
  WriteFile(folder_.filePath("Guide.ini"), "\xEF\xBB\xBF[Force]\r\nCD%2A=/srv/cd/\r\n");
  EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", ""), "/srv/cd/");
  store_.SaveSetting("Guide", "AppData", "Modem", "True");
  EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", ""), "/srv/cd/");
  QFile file(folder_.filePath("Guide.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF[Force]"));
}

}  // namespace
}  // namespace orvane::qt
