#include "platform/qt/system/xdg_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/write_file.h"

namespace orvane::qt {
namespace {

using ::testing::ElementsAre;

class XdgRegistryTest : public ::testing::Test {
 protected:
  XdgRegistry Registry() const {
    return XdgRegistry({root_.filePath("peers"), root_.filePath("nm"), root_.filePath("autostart")});
  }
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
QStringList EntryKeys(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList keys;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty() && !line.startsWith('[')) keys << QString::fromUtf8(line.left(line.indexOf('=')));
  }
  return keys;
}

TEST_F(XdgRegistryTest, RunOnceWrittenTwiceLeavesOneEntryWithTheSecondCommand) {
  auto registry = Registry();
  ASSERT_TRUE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {}}));
  ASSERT_TRUE(registry.WriteRunOnce("Guide", {"/opt/guide/orvane-guide", {"-i"}}));

  EXPECT_THAT(QDir(root_.filePath("autostart")).entryList(QDir::Files), ElementsAre("Guide.desktop"));
  EXPECT_THAT(EntryKeys(registry.RunOnceEntryPath("Guide")),
              ElementsAre("Type", "Name", "NoDisplay", "X-GNOME-Autostart-enabled", "Exec"));
  QFile entry(registry.RunOnceEntryPath("Guide"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  EXPECT_THAT(entry.readAll().toStdString(), ::testing::HasSubstr(" /opt/guide/orvane-guide -i\n"));
}

// The program, recorded with its arguments each time it runs.
constexpr char kRecorder[] = "#!/bin/sh\nprintf '[%s]' \"$0\" \"$@\" >> \"$RUN_LOG\"\necho >> \"$RUN_LOG\"\n";

// Launches the entry as a desktop session does (GLib's launcher, the one
// GNOME and many others use) and waits until the program has run.
TEST_F(XdgRegistryTest, TheEntryStartsExactlyItsProgramOnceAndRemovesItself) {
  if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio is not installed";
  const char* folders[] = {"with blank",  "$(touch x)", "`touch x`", "a;touch x", "it's \"quoted\"",
                           "back\\slash", "new\nExec=touch x", "100% \t tab", "*?#~<>|&"};
  const QStringList arguments = {"-i", "two words", "$HOME", "%f"};
  for (const char* folder : folders) {
    const QString program = root_.filePath(QString(folder) + "/orvane-guide");
    WriteFile(program, kRecorder);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = root_.filePath("run.log");
    QFile::remove(log);
    auto registry = XdgRegistry({root_.filePath("peers"), root_.filePath("nm"),
                                 root_.filePath("it's \"auto\" $start\\")});
    std::vector<std::string> args;
    for (const QString& argument : arguments) args.push_back(argument.toStdString());
    ASSERT_TRUE(registry.WriteRunOnce("Guide", {program.toStdString(), args}));
    EXPECT_THAT(EntryKeys(registry.RunOnceEntryPath("Guide")),
                ElementsAre("Type", "Name", "NoDisplay", "X-GNOME-Autostart-enabled", "Exec"))
        << folder;

    QProcess gio;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("RUN_LOG", log);
    // No session bus to tell of the launch, and none started for it.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root_.filePath("no-bus"));
    environment.remove("DISPLAY");
    gio.setProcessEnvironment(environment);
    gio.setWorkingDirectory(root_.path());
    gio.start("gio", {"launch", registry.RunOnceEntryPath("Guide")});
    ASSERT_TRUE(gio.waitForFinished(30000)) << folder;
    EXPECT_EQ(gio.exitCode(), 0) << folder << gio.readAllStandardError().toStdString();
    // The program runs on its own after the launcher returns.
    for (int wait = 0; wait < 300 && !QFile(log).size(); ++wait) QThread::msleep(100);
    QFile recorded(log);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly)) << folder;
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()), "[" + program + "][" + arguments.join("][") + "]\n")
        << folder;
    EXPECT_FALSE(QFile::exists(registry.RunOnceEntryPath("Guide"))) << folder;
    EXPECT_FALSE(QFile::exists(root_.filePath("x"))) << folder;
  }
}

}  // namespace
}  // namespace orvane::qt
