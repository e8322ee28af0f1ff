// The modem component on Linux: the modems that ModemManager knows, asked over
// D-Bus.
#pragma once

#include <QString>

#include "core/guide/modem_detector.h"

namespace orvane::qt {

class ModemManagerDetector : public ModemDetector {
 public:
  // busAddress names the D-Bus bus where ModemManager is looked for; empty is
  // the system bus.
  explicit ModemManagerDetector(QString busAddress = {});

  // Each call opens a connection of its own on the calling thread and closes
  // it before returning; no call waits longer than a few seconds.
  bool GetAvailableModemNames(std::vector<std::string>& names) override;

 private:
  QString busAddress_;
};

}  // namespace orvane::qt
