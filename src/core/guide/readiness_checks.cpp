#include "core/guide/readiness_checks.h"

#include "core/guide/http_probe.h"
#include "core/guide/modem_detector.h"
#include "core/guide/readiness.h"
#include "core/system/mod_registry.h"
#include "core/system/settings_names.h"
#include "core/system/settings_store.h"

namespace orvane {

bool FindModems(const ReadinessPorts& ports, std::vector<std::string>& names) {
  return ports.modems.GetAvailableModemNames(names);
}

bool FindDialUpEntries(const ReadinessPorts& ports, std::vector<std::string>& names) {
  return EnumerateValueNames(ports.registry, RegistryHive::CurrentUser, kDialUpEntriesKey, names) > 0;
}

bool TryPhoneLine(const ReadinessPorts& ports, std::vector<std::string>& /*names*/) {
  const std::string address = ports.settings.GetSetting(
      kSettingsApplication, kNetworkSection, kPhoneTestAddressKey, kDefaultPhoneTestAddress);
  return ports.http.Request(address);
}

}  // namespace orvane
