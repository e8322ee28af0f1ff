// A picture of the report page as the guide writes it from the sample CD's
// template, for the docs. It goes to the folder named by ORVANE_WIDGET_SHOTS
// (the docs folder when made for a reader), or to a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "support/fake_guide.h"

namespace orvane::qt {
namespace {

namespace fs = std::filesystem;

TEST(ReportPageShotsTest, TheSampleTemplateFilledWithResults) {
  test_support::FakeGuide guide;
  fs::copy_file(fs::path(ORVANE_SOURCE_DIR) / "tools/sample-cd/report_template.html",
                guide.OnCd("flash/TelvarroToolkitReport.fla"), fs::copy_options::overwrite_existing);
  // The page shows the report icon that comes with the folder copied from the CD.
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x4f, 0x86));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(icon.rect().adjusted(1, 1, -1, -1));
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 14, QFont::Bold));
    painter.drawText(icon.rect(), Qt::AlignCenter, "O");
  }
  ASSERT_TRUE(icon.save(QString::fromStdString(guide.OnCd("ORVANE/orvaneicon.ico")), "ICO"));
  guide.Start();
  guide.settings.Set("AppData", "Modem", "True");
  guide.settings.Set("AppData", "Manu", "U.S. Robotics 56K Voice & Fax");
  guide.settings.Set("AppData", "Phone", "True");
  guide.settings.Set("AppData", "ISP", "Vantry Dial Up");
  guide.settings.Set("AppData", "FreeAccess", "False");
  guide.bar.WriteReport();

  const QString page = QString::fromStdString(
      (fs::path(guide.services.programFilesFolder) / "orvane" / "TelvarroToolkitReport.htm").string());
  QTextBrowser browser;
  browser.setSource(QUrl::fromLocalFile(page));
  browser.resize(700, 640);
  browser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  EXPECT_TRUE(browser.toPlainText().contains("U.S. Robotics 56K Voice & Fax"));
  const QDir folder(qEnvironmentVariableIsEmpty("ORVANE_WIDGET_SHOTS")
                        ? QString::fromStdString(guide.folder.Path().string())
                        : qEnvironmentVariable("ORVANE_WIDGET_SHOTS"));
  EXPECT_TRUE(browser.grab().save(folder.filePath("report-page.png")));
}

}  // namespace
}  // namespace orvane::qt
