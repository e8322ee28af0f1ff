// DemoBar's readiness tests: is there a modem, are there dial-up entries,
// does the telephone line work; the overrides that force a result; and the
// texts the report shows, read from the stored results.
#include "core/guide/demo_bar.h"

#include "core/basics/boolean_text.h"
#include "core/basics/letter_case.h"
#include "core/guide/http_probe.h"
#include "core/guide/modem_detector.h"
#include "core/system/globals.h"
#include "core/system/mod_registry.h"
#include "core/system/settings_store.h"

namespace orvane {
namespace {

constexpr const char* kUnableToDetect = "Toolkit unable to detect this.";

}  // namespace

void DemoBar::DetectModem() {
  results_.ModemFound = ports_.modems.GetAvailableModemNames(results_.ModemNames);
  SettingsStore& settings = ports_.settings;
  settings.SaveSetting(kSettingsApplication, kResultsSection, "Modem",
                       BooleanText(results_.ModemFound));
  settings.SaveSetting(kSettingsApplication, kResultsSection, "Manu",
                       FirstElement(results_.ModemNames));
}

void DemoBar::DetectIsp() {
  const int32_t listed = EnumerateValueNames(ports_.registry, RegistryHive::CurrentUser,
                                             kDialUpEntriesKey, results_.IspNames);
  results_.IspFound = listed > 0;
  // With nothing listed the names are what they were, and their first is saved again.
  ports_.settings.SaveSetting(kSettingsApplication, kResultsSection, "ISP",
                              FirstElement(results_.IspNames));
}

void DemoBar::TestPhoneLine() {
  const std::string address = ports_.settings.GetSetting(
      kSettingsApplication, kNetworkSection, kPhoneTestAddressKey, kDefaultPhoneTestAddress);
  results_.PhoneWorking = ports_.http.Request(address);
  ports_.settings.SaveSetting(kSettingsApplication, kResultsSection, "Phone",
                              BooleanText(results_.PhoneWorking));
}

void DemoBar::ApplyModemOverride() {
  ApplyOverride("Modem", results_.ModemFound, &results_.ModemNames, "Overridden modem detection");
}

void DemoBar::ApplyPhoneOverride() {
  ApplyOverride("Phone", results_.PhoneWorking, nullptr, nullptr);
}

void DemoBar::ApplyIspOverride() {
  ApplyOverride("ISP", results_.IspFound, &results_.IspNames, "Overridden ISP Detection");
}

void DemoBar::ApplyOverride(const char* key, bool& field, std::vector<std::string>* list,
                            const char* forcedEntry) {
  SettingsStore& settings = ports_.settings;
  const std::string text = settings.GetSetting(kSettingsApplication, kForceSection, key, "");
  if (text.empty()) return;
  const std::optional<bool> forced = BooleanFromText(text);
  if (!forced) return;
  field = *forced;
  if (list != nullptr) {
    *list = *forced ? std::vector<std::string>{forcedEntry} : std::vector<std::string>{};
  }
  // Written without lower-case letters, an override applies once; otherwise every time.
  if (text == UpperCase(text)) settings.DeleteSetting(kSettingsApplication, kForceSection, key);
}

void DemoBar::MarkTestsDone() {
  ports_.settings.SaveSetting(kSettingsApplication, kResultsSection, "TestsDone", "TRUE");
}

bool DemoBar::TestsAlreadyDone() { return StoredResultTrue("TestsDone"); }

bool DemoBar::StoredResultTrue(const char* key) {
  const std::string stored =
      ports_.settings.GetSetting(kSettingsApplication, kResultsSection, key, "FALSE");
  return BooleanFromText(stored).value_or(false);
}

std::string DemoBar::ModemInstalledText() {
  return StoredResultTrue("Modem") ? "Toolkit has detected a modem"
                                   : "Toolkit has not detected a modem";
}

std::string DemoBar::ModemModelText() {
  if (!StoredResultTrue("Modem")) return kUnableToDetect;
  return ports_.settings.GetSetting(kSettingsApplication, kResultsSection, "Manu",
                                    kUnableToDetect);
}

std::string DemoBar::PhoneLineText() {
  return StoredResultTrue("Phone") ? "Yes, your telephone line is working"
                                   : "No, your telephone line is not working";
}

std::string DemoBar::FreeAccessText() { return StoredResultTrue("FreeAccess") ? "Yes" : "No"; }

std::string DemoBar::IspText() {
  const std::string stored =
      ports_.settings.GetSetting(kSettingsApplication, kResultsSection, "ISP", kUnableToDetect);
  return stored.empty() ? kUnableToDetect : stored;
}

}  // namespace orvane
