// A D-Bus bus of the test's own: a dbus-daemon that knows no services and
// listens in a temporary folder, so no test reaches the system or session bus.
#pragma once

#include <QProcess>
#include <QString>

#include "support/temp_folder.h"

namespace orvane::test_support {

class PrivateBus {
 public:
  PrivateBus() {
    const std::string config = folder_.WriteFile(
        "bus.conf",
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:dir=" + folder_.Path().string() + "</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n"
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n");
    daemon_.start("dbus-daemon", {"--config-file=" + QString::fromStdString(config),
                                  "--nofork", "--print-address=1"});
    while (!address_.contains('\n') && daemon_.waitForReadyRead(10000)) {
      address_ += daemon_.readAllStandardOutput();
    }
    address_ = address_.trimmed();
  }
  ~PrivateBus() {
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Empty when the daemon did not start.
  const QString& Address() const { return address_; }
  // An address in the same folder where no bus listens.
  QString DeadAddress() const {
    return QString::fromStdString("unix:path=" + folder_.PathOf("no-bus"));
  }

 private:
  TempFolder folder_;
  QProcess daemon_;
  QString address_;
};

}  // namespace orvane::test_support
