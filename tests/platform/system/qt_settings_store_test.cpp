#include "platform/qt/system/qt_settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_F(QtSettingsStoreTest, ReadsAForcedRootWrittenByHand) {
  QFile file(folder_.filePath("Guide.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Force]\nCD%2A=/srv/cd image/\nCD=E\n");
  file.close();
  EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD*", ""), "/srv/cd image/");
  EXPECT_EQ(store_.GetSetting("Guide", "Force", "CD", ""), "E");
}

}  // namespace
}  // namespace orvane::qt
