// The modem component: which modems the computer has.
#pragma once

#include <string>
#include <vector>

namespace orvane {

class ModemDetector {
 public:
  virtual ~ModemDetector() = default;
  // Replaces names with the maker and model of each installed modem and
  // returns whether a modem is installed. A service that cannot be reached,
  // or any error of it, is "no modem": false, names left as they were, and
  // nothing thrown. May block for a few seconds; safe to call from a thread
  // other than the user-interface thread, one call at a time.
  virtual bool GetAvailableModemNames(std::vector<std::string>& names) = 0;
};

}  // namespace orvane
