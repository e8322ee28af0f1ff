#include "platform/qt/system/xdg_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>

#include "platform/write_file.h"

namespace orvane::qt {
namespace {

using ::testing::ElementsAre;

class XdgRegistryTest : public ::testing::Test {
 protected:
  XdgRegistry Registry() const {
    return XdgRegistry({root_.filePath("peers"), root_.filePath("nm"), Bytes("autostart")});
  }
  // A path under the test's folder, as the file system's bytes.
  std::string Bytes(const QString& relative) const { return QFile::encodeName(root_.filePath(relative)).toStdString(); }
  std::optional<std::vector<std::string>> Entries() {
    return Registry().ValueNames(RegistryHive::CurrentUser, kDialUpEntriesKey);
  }
  QTemporaryDir root_;
};

TEST_F(XdgRegistryTest, DialUpEntriesAreThePeersAndMobileConnections) {
  EXPECT_FALSE(Entries().has_value());

  QDir().mkpath(root_.filePath("peers"));
  EXPECT_THAT(Entries().value(), ElementsAre());

  WriteFile(root_.filePath("peers/provider"));
  WriteFile(root_.filePath("peers/Home ISP"));
  WriteFile(root_.filePath("nm/Mobile.nmconnection"), "[connection]\nid=My Mobile\ntype=gsm\n");
  WriteFile(root_.filePath("nm/Wifi.nmconnection"), "[connection]\nid=Cafe\ntype=wifi\n");
  EXPECT_THAT(Entries().value(), ElementsAre("Home ISP", "provider", "My Mobile"));
}

TEST_F(XdgRegistryTest, OtherKeysCannotBeOpened) {
  QDir().mkpath(root_.filePath("peers"));
  EXPECT_FALSE(Registry().ValueNames(RegistryHive::CurrentUser, "Software\\Other").has_value());
  EXPECT_TRUE(Registry().ValueNames(RegistryHive::CurrentUser, "remoteaccess\\addresses"));
}

// The entry's keys as a desktop reads them, each once.
QStringList EntryKeys(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList keys;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty() && !line.startsWith('[')) keys << QString::fromUtf8(line.left(line.indexOf('=')));
  }
  return keys;
}

const QStringList kEntryKeys = {"Type", "Name", "NoDisplay", "X-GNOME-Autostart-enabled", "X-ORVANE-Guide-RunOnce",
                                "Exec"};

TEST_F(XdgRegistryTest, RunOnceWrittenTwiceLeavesOneEntryWithTheSecondCommand) {
  auto registry = Registry();
  ASSERT_TRUE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {}}));
  ASSERT_TRUE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {"-i"}}));

  EXPECT_THAT(QDir(root_.filePath("autostart")).entryList(QDir::Files),
              ElementsAre("orvane-guide-run-once-Guide.desktop"));
  EXPECT_EQ(EntryKeys(registry.RunOnceEntryPath("Guide")), kEntryKeys);
  QFile entry(QString::fromStdString(registry.RunOnceEntryPath("Guide")));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  EXPECT_THAT(entry.readAll().toStdString(), ::testing::HasSubstr(" /opt/guide/orvane-guide -i\n"));
}

// Another program's entry where the guide's would go, or anything that is no
// plain file there, stays as it was: the guide does not run once instead.
TEST_F(XdgRegistryTest, AnEntryTheGuideDidNotWriteIsNeverReplaced) {
  auto registry = Registry();
  const QString path = QString::fromStdString(registry.RunOnceEntryPath("Guide"));
  const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n";
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"another program's entry", [&] { WriteFile(path, foreign); }},
      {"a link", [&] {
         WriteFile(root_.filePath("elsewhere"), foreign);
         ASSERT_TRUE(QFile::link(root_.filePath("elsewhere"), path));
       }},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
  };
  for (const auto& c : cases) {
    c.make();
    EXPECT_FALSE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {"-i"}})) << c.name;
    const QFileInfo info(path);
    if (info.isFile()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), foreign) << c.name;
    }
    QFile::remove(path);
    QDir(path).removeRecursively();
  }
  // Nothing in the way: written.
  EXPECT_TRUE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {"-i"}}));
  EXPECT_EQ(EntryKeys(registry.RunOnceEntryPath("Guide")), kEntryKeys);
}

// The program, recorded with its arguments each time it runs.
constexpr char kRecorder[] = "#!/bin/sh\nprintf '[%s]' \"$0\" \"$@\" >> \"$RUN_LOG\"\necho >> \"$RUN_LOG\"\n";

// Writes the recorder at program (bytes), makes its entry in the autostart
// folder with the arguments, checks the entry with desktop-file-validate, launches
// it as a desktop session does (GLib's launcher, the one GNOME and many
// others use), and checks that exactly the program ran once with exactly its
// arguments and the entry is gone.
void LaunchAndCheck(const QTemporaryDir& root, const std::string& program, const std::string& autostart,
                    const std::vector<std::string>& arguments) {
  namespace fs = std::filesystem;
  SCOPED_TRACE(program);
  fs::create_directories(fs::path(program).parent_path());
  std::ofstream(program) << kRecorder;
  fs::permissions(program, fs::perms::owner_all);
  const QString log = root.filePath("run.log");
  QFile::remove(log);
  XdgRegistry registry({root.filePath("peers"), root.filePath("nm"), autostart});
  ASSERT_TRUE(registry.WriteRunOnce("Guide", {program, arguments}));
  const std::string entry = registry.RunOnceEntryPath("Guide");
  // The tools take the entry through a link of plain name: a path whose bytes
  // are no UTF-8 cannot be passed to them as text.
  const QString link = root.filePath("launched.desktop");
  QFile::remove(link);
  fs::create_symlink(entry, QFile::encodeName(link).toStdString());

  QProcess validate;
  validate.start("desktop-file-validate", {link});
  ASSERT_TRUE(validate.waitForFinished(30000));
  EXPECT_EQ(validate.exitCode(), 0);
  EXPECT_EQ(validate.readAllStandardOutput().toStdString(), "");

  QProcess gio;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("RUN_LOG", log);
  // No session bus to tell of the launch, and none started for it.
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root.filePath("no-bus"));
  environment.remove("DISPLAY");
  gio.setProcessEnvironment(environment);
  gio.setWorkingDirectory(root.path());
  gio.start("gio", {"launch", link});
  ASSERT_TRUE(gio.waitForFinished(30000));
  EXPECT_EQ(gio.exitCode(), 0) << gio.readAllStandardError().toStdString();
  // The program runs on its own after the launcher returns.
  for (int wait = 0; wait < 300 && !QFile(log).size(); ++wait) QThread::msleep(100);
  QFile recorded(log);
  ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
  std::string expected = "[" + program + "]";
  for (const std::string& argument : arguments) expected += "[" + argument + "]";
  EXPECT_EQ(recorded.readAll().toStdString(), expected + "\n");
  std::error_code error;
  EXPECT_FALSE(fs::exists(fs::symlink_status(entry, error)));
  EXPECT_FALSE(QFile::exists(root.filePath("x")));
}

TEST_F(XdgRegistryTest, TheEntryStartsExactlyItsProgramOnceAndRemovesItself) {
  if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio is not installed";
  const char* folders[] = {"with blank",  "$(touch x)", "`touch x`", "a;touch x", "it's \"quoted\"",
                           "back\\slash", "new\nExec=touch x", "100% \t tab", "*?#~<>|&",
                           // A byte that is no UTF-8, as in a folder named in Latin-1.
                           "caf\xE9", "trailing line\n"};
  const std::vector<std::string> arguments = {"-i", "two words", "$HOME", "%f", "\\0101"};
  for (const char* folder : folders) {
    LaunchAndCheck(root_, Bytes("") + "/" + folder + "/orvane-guide", Bytes("it's \"auto\" $start\\"), arguments);
  }
  LaunchAndCheck(root_, Bytes("program") + "/orvane-guide", Bytes("") + "/auto\xE9start", {"-i"});
  // Qt cannot name these to remove them with the rest.
  std::filesystem::remove_all(Bytes("") + "/caf\xE9");
  std::filesystem::remove_all(Bytes("") + "/auto\xE9start");
}

}  // namespace
}  // namespace orvane::qt
