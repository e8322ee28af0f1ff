#include "platform/qt/system/xdg_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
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

TEST_F(XdgRegistryTest, RunOnceWrittenTwiceLeavesOneEntryWithTheSecondCommand) {
  auto registry = Registry();
  ASSERT_TRUE(registry.WriteRunOnce("Guide", "/opt/guide/orvane-guide"));
  ASSERT_TRUE(registry.WriteRunOnce("Guide", "/opt/guide/orvane-guide -i"));

  EXPECT_THAT(QDir(root_.filePath("autostart")).entryList(QDir::Files), ElementsAre("Guide.desktop"));
  QSettings entry(root_.filePath("autostart/Guide.desktop"), QSettings::IniFormat);
  EXPECT_EQ(entry.value("Desktop Entry/Type").toString(), "Application");
  EXPECT_THAT(entry.value("Desktop Entry/Exec").toString().toStdString(),
              ::testing::HasSubstr("exec /opt/guide/orvane-guide -i"));
}

// Runs the entry's command as a desktop would: it must run the command once
// and remove the entry, with quotes, dollars, backslashes and percents in the paths.
TEST_F(XdgRegistryTest, TheEntryRunsItsCommandAndRemovesItself) {
  const QString marker = root_.filePath("ran $HOME 100%");
  auto registry = XdgRegistry({root_.filePath("peers"), root_.filePath("nm"),
                               root_.filePath("it's \"auto\" $start\\")});
  ASSERT_TRUE(registry.WriteRunOnce("Guide", "touch '" + marker.toStdString() + "'"));

  QFile file(registry.RunOnceEntryPath("Guide"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString exec;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
  }
  file.close();
  // The desktop entry rules: value escapes, then quoting, then field codes.
  exec.replace("\\\\", "\\");
  ASSERT_TRUE(exec.startsWith("sh -c \""));
  QString script;
  for (int i = 7; i < exec.size() - 1; ++i) {
    if (exec[i] == '\\') ++i;
    script += exec[i];
  }
  script.replace("%%", "%");

  QProcess::execute("sh", {"-c", script});
  EXPECT_TRUE(QFile::exists(marker));
  EXPECT_FALSE(QFile::exists(registry.RunOnceEntryPath("Guide")));
}

}  // namespace
}  // namespace orvane::qt
