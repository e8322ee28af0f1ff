// What the readiness tests found, held for the guided steps: is there a
// modem, does the telephone line work, are there dial-up entries, and did the
// user ask for more about free access.
#pragma once

#include <string>
#include <vector>

namespace orvane {

struct ReadinessResults {
  bool ModemFound = false;
  // Empty stands for a list never filled as well.
  std::vector<std::string> ModemNames;
  bool PhoneWorking = false;
  bool IspFound = false;
  std::vector<std::string> IspNames;
  bool MoreAboutFreeAccess = false;
};

}  // namespace orvane
