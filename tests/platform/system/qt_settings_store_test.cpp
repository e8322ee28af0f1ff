#include "platform/qt/system/qt_settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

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

// Two programs storing keys at the same moment: each reads the file, adds
// its key and writes it back, and neither may write over the other's keys.
TEST_F(QtSettingsStoreTest, TwoWritersAtOnceKeepEveryKey) {
  constexpr int kKeysEach = 300;
  QProcess writers[2];
  const char* prefixes[] = {"first", "second"};
  for (int i = 0; i < 2; ++i) {
    writers[i].start(ORVANE_SETTINGS_KEY_WRITER, {folder_.path(), prefixes[i], QString::number(kKeysEach)});
  }
  for (QProcess& writer : writers) {
    ASSERT_TRUE(writer.waitForFinished(120000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  }
  int kept = 0;
  for (const char* prefix : prefixes) {
    for (int i = 0; i < kKeysEach; ++i) {
      kept += store_.GetSetting("Guide", "AppData", prefix + std::to_string(i), "") == "True" ? 1 : 0;
    }
  }
  EXPECT_EQ(kept, 2 * kKeysEach);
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
