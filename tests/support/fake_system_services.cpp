#include "support/fake_system_services.h"

namespace orvane::test_support {

bool FakeSystemServices::CopyItem(const std::string& source, const std::string& destination) {
  copies.emplace_back(source, destination);
  if (copyFails) return false;
  std::set<std::string> copied;
  for (const std::string& file : files) {
    if (file.rfind(source, 0) == 0) copied.insert(destination + file.substr(source.size()));
  }
  files.insert(copied.begin(), copied.end());
  return true;
}

}  // namespace orvane::test_support
