// The report page written from the CD's template, its desktop shortcut, and
// the provider's shortcut with its icon.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/basics/text_file.h"
#include "core/system/message_boxes.h"
#include "support/report_on_fakes.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class ReportTest : public ::testing::Test {
 protected:
  fs::path ReportFolder() const { return fs::path(guide_.services.programFilesFolder) / "orvane"; }
  fs::path Desktop() const { return guide_.services.desktopFolder; }
  void WriteTemplate(std::string_view bytes) {
    std::ofstream(guide_.OnCd("flash/TelvarroToolkitReport.fla"), std::ios::binary) << bytes;
  }
  test_support::ReportOnFakes guide_;
};

TEST_F(ReportTest, TheReportFolderComesFromTheCdAndThePageFromTheTemplate) {
  guide_.settings.Set("AppData", "Modem", "True");
  guide_.settings.Set("AppData", "Manu", "Acme <V.90> & Co");
  guide_.settings.Set("AppData", "ISP", "");
  WriteTemplate("<p>***MODEM INSTALLED***: ***modem manufacturer and model***</p>\r\n"
                "<p>***ISP***</p>\n<p>***TELEPHONE LINE WORKING*** ***YES/NO***</p>");

  guide_.report.WriteReport();

  EXPECT_TRUE(fs::exists(ReportFolder() / "orvaneicon.ico"));
  EXPECT_EQ(Bytes(ReportFolder() / "TelvarroToolkitReport.htm"),
            "<p>Toolkit has detected a modem: Acme &lt;V.90&gt; &amp; Co</p>\r\n"
            "<p>Toolkit unable to detect this.</p>\r\n"
            "<p>No, your telephone line is not working No</p>\r\n");
  const std::string folder = ReportFolder().string();
  EXPECT_EQ(Bytes(Desktop() / "TelvarroToolkitReport.url"),
            "[InternetShortcut]\r\nURL=file://" + folder + "/TelvarroToolkitReport.htm\r\nIconFile=" +
                folder + "/orvaneicon.ico\r\nIconIndex=0\r\n");
}

// Every placeholder, in any letter case, more than once, and in the texts of
// the ones filled before it: the page byte for byte.
TEST_F(ReportTest, EveryPlaceholderFilledInItsOrder) {
  guide_.settings.Set("AppData", "Modem", "True");
  guide_.settings.Set("AppData", "Manu", "***ISP*** <Acme>");
  guide_.settings.Set("AppData", "Phone", "1");
  guide_.settings.Set("AppData", "FreeAccess", "True");
  guide_.settings.Set("AppData", "ISP", "***yes/no*** & Vantry");
  WriteTemplate("<tr><td>***MODEM INSTALLED***</td><td>***Modem Manufacturer And Model***</td></tr>\r\n"
                "<tr><td>***telephone line working***</td><td>***YES/NO*** ***yes/no***</td></tr>\r"
                "<p>***ISP***, ***isp***</p>\r\n"
                "<p>no placeholder</p>\r\n"
                "***MODEM MANUFACTURER AND MODEL*** ***ISP*** ***YES/NO***\r\n"
                "\r\n"
                "***MODEM INSTALLED");

  guide_.report.WriteReport();

  EXPECT_EQ(Bytes(ReportFolder() / "TelvarroToolkitReport.htm"),
            "<tr><td>Toolkit has detected a modem</td><td>***yes/no*** &amp; Vantry &lt;Acme&gt;</td></tr>\r\n"
            "<tr><td>Yes, your telephone line is working</td><td>Yes Yes</td></tr>\r\n"
            "<p>***yes/no*** &amp; Vantry, ***yes/no*** &amp; Vantry</p>\r\n"
            "<p>no placeholder</p>\r\n"
            "***yes/no*** &amp; Vantry &lt;Acme&gt; ***yes/no*** &amp; Vantry Yes\r\n"
            "\r\n"
            "***MODEM INSTALLED\r\n");
}

TEST_F(ReportTest, AnEmptyTemplateGivesAnEmptyPageAndTheShortcut) {
  WriteTemplate("");
  guide_.report.WriteReport();
  EXPECT_EQ(Bytes(ReportFolder() / "TelvarroToolkitReport.htm"), "");
  EXPECT_TRUE(fs::exists(Desktop() / "TelvarroToolkitReport.url"));
}

TEST_F(ReportTest, AnExistingReportFolderIsUsedAsItIs) {
  fs::create_directories(ReportFolder());
  guide_.report.WriteReport();
  EXPECT_THAT(guide_.services.copies, IsEmpty());
  EXPECT_FALSE(fs::exists(ReportFolder() / "orvaneicon.ico"));
  EXPECT_TRUE(fs::exists(ReportFolder() / "TelvarroToolkitReport.htm"));
  // The shortcut still names the icon that is not there.
  EXPECT_NE(Bytes(Desktop() / "TelvarroToolkitReport.url").find("orvaneicon.ico"), std::string::npos);
}

TEST_F(ReportTest, AFailedCopyIsReportedAndNothingIsWritten) {
  guide_.services.copyFails = true;
  guide_.report.WriteReport();
  ASSERT_EQ(guide_.boxes.shown.size(), 1u);
  EXPECT_EQ(guide_.boxes.shown[0].text, "Unable to generate report. Please call for technical support.");
  EXPECT_EQ(guide_.boxes.shown[0].icon, MessageBoxIcon::Exclamation);
  EXPECT_EQ(guide_.boxes.shown[0].title, "Guide");
  EXPECT_FALSE(fs::exists(ReportFolder()));
  EXPECT_FALSE(fs::exists(Desktop() / "TelvarroToolkitReport.url"));
}

TEST_F(ReportTest, AMissingDesktopFolderIsMadeAndTheShortcutsWritten) {
  fs::remove_all(Desktop());
  guide_.report.WriteReport();
  guide_.report.WriteIspShortcut();
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
  EXPECT_TRUE(fs::exists(Desktop() / "TelvarroToolkitReport.url"));
  EXPECT_TRUE(fs::exists(Desktop() / "tolmers.url"));
}

// A file stands where the desktop folder would be made: the report says it
// failed, as when its folder cannot be copied, and names no error number.
TEST_F(ReportTest, ADesktopFolderThatCannotBeMadeIsTheReportsUsualFailure) {
  const fs::path blocked = guide_.folder.Path() / "blocked";
  std::ofstream(blocked) << "a file";
  guide_.services.desktopFolder = (blocked / "Desktop").string();
  guide_.report.WriteReport();
  EXPECT_THAT(guide_.boxes.Texts(), ElementsAre("Unable to generate report. Please call for technical support."));
  EXPECT_EQ(guide_.boxes.shown[0].title, "Guide");
  EXPECT_TRUE(fs::exists(ReportFolder() / "TelvarroToolkitReport.htm"));
}

TEST_F(ReportTest, AMissingTemplateGoesToTheCaller) {
  guide_.RemoveCdFile("flash/TelvarroToolkitReport.fla");
  EXPECT_THROW(guide_.report.WriteReport(), TextFileError);
}

TEST_F(ReportTest, TheProviderShortcutAndItsIconCopiedOnce) {
  guide_.report.WriteIspShortcut();
  const std::string folder = ReportFolder().string();
  EXPECT_EQ(Bytes(Desktop() / "tolmers.url"),
            "[InternetShortcut]\r\nURL=http://www.tolmers.example/\r\nIconFile=" + folder +
                "/tolmer.ico\r\nIconIndex=0\r\n");
  EXPECT_EQ(Bytes(ReportFolder() / "tolmer.ico"), "provider icon");

  // The icon is there now: the CD is not asked for again.
  guide_.settings.Set("Network", "ProviderAddress", "http://provider.example/");
  guide_.services.files.clear();
  guide_.RemoveCdFile("ORVANE");
  guide_.report.WriteIspShortcut();
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
  EXPECT_EQ(guide_.services.copies.size(), 1u);
  EXPECT_NE(Bytes(Desktop() / "tolmers.url").find("URL=http://provider.example/\r\n"), std::string::npos);
}

// Whatever the folders and the address hold, each shortcut holds its three
// keys, each once, and the report's address names the folder written.
TEST_F(ReportTest, ShortcutsKeepTheirKeysWhateverTheValuesHold) {
  guide_.services.programFilesFolder = (fs::path(guide_.services.programFilesFolder) / "caf\xE9 100%\nURL=x").string();
  fs::create_directories(guide_.services.programFilesFolder);
  guide_.settings.Set("Network", "ProviderAddress", "http://provider.example/\r\nIconFile=/tmp/evil.ico");
  guide_.report.WriteReport();
  guide_.report.WriteIspShortcut();
  EXPECT_TRUE(fs::exists(ReportFolder() / "TelvarroToolkitReport.htm"));
  const std::string report = Bytes(Desktop() / "TelvarroToolkitReport.url");
  EXPECT_NE(report.find("/caf%E9%20100%25%0AURL%3Dx/orvane/TelvarroToolkitReport.htm\r\n"), std::string::npos)
      << report;
  for (const std::string& shortcut : {report, Bytes(Desktop() / "tolmers.url")}) {
    for (const std::string key : {"\nURL=", "\nIconFile="}) {
      EXPECT_EQ(shortcut.find(key), shortcut.rfind(key)) << shortcut;
    }
    EXPECT_EQ(std::count(shortcut.begin(), shortcut.end(), '\n'), 4) << shortcut;
  }
  EXPECT_NE(Bytes(Desktop() / "tolmers.url").find("URL=http://provider.example/IconFile=/tmp/evil.ico\r\n"),
            std::string::npos);
}

TEST_F(ReportTest, TheProviderIconIsSilentOnEveryError) {
  guide_.services.copyFails = true;
  guide_.report.WriteIspShortcut();
  EXPECT_THAT(guide_.boxes.Texts(), IsEmpty());
  EXPECT_TRUE(fs::is_directory(ReportFolder()));
  EXPECT_TRUE(fs::exists(Desktop() / "tolmers.url"));
}

}  // namespace
}  // namespace orvane
