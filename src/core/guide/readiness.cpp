#include "core/guide/readiness.h"

#include <optional>

#include "core/basics/boolean_text.h"
#include "core/basics/letter_case.h"
#include "core/guide/http_probe.h"
#include "core/guide/modem_detector.h"
#include "core/system/globals.h"
#include "core/system/mod_registry.h"
#include "core/system/settings_names.h"
#include "core/system/settings_store.h"

namespace orvane {
namespace {

constexpr const char* kUnableToDetect = "Toolkit unable to detect this.";
constexpr const char* kOwnAccessAnswer = "You said that you had internet access";

}  // namespace

void Readiness::DetectModem() {
  results_.ModemFound = ports_.modems.GetAvailableModemNames(results_.ModemNames);
  Store(kModemKey, BooleanText(results_.ModemFound));
  Store(kModemNameKey, FirstElement(results_.ModemNames));
}

void Readiness::DetectIsp() {
  const int32_t listed = EnumerateValueNames(ports_.registry, RegistryHive::CurrentUser,
                                             kDialUpEntriesKey, results_.IspNames);
  results_.IspFound = listed > 0;
  // With nothing listed the names are what they were, and their first is saved again.
  Store(kIspKey, FirstElement(results_.IspNames));
}

void Readiness::TestPhoneLine() {
  const std::string address = ports_.settings.GetSetting(
      kSettingsApplication, kNetworkSection, kPhoneTestAddressKey, kDefaultPhoneTestAddress);
  results_.PhoneWorking = ports_.http.Request(address);
  Store(kPhoneKey, BooleanText(results_.PhoneWorking));
}

void Readiness::ApplyModemOverride() {
  ApplyOverride(kModemKey, results_.ModemFound, &results_.ModemNames, "Overridden modem detection");
}

void Readiness::ApplyPhoneOverride() {
  ApplyOverride(kPhoneKey, results_.PhoneWorking, nullptr, nullptr);
}

void Readiness::ApplyIspOverride() {
  ApplyOverride(kIspKey, results_.IspFound, &results_.IspNames, "Overridden ISP Detection");
}

void Readiness::ApplyOverride(const char* key, bool& field, std::vector<std::string>* list,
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

void Readiness::RecordOwnAccess() {
  results_.IspNames = {kOwnAccessAnswer};
  Store(kIspKey, kOwnAccessAnswer);
}

void Readiness::RecordFreeAccessAnswer(bool moreAbout) {
  results_.MoreAboutFreeAccess = moreAbout;
  Store(kFreeAccessKey, BooleanText(moreAbout));
}

void Readiness::MarkTestsDone() { Store(kTestsDoneKey, "TRUE"); }

bool Readiness::TestsAlreadyDone() const { return StoredResultTrue(kTestsDoneKey); }

bool Readiness::StoredResultTrue(const char* key) const {
  const std::string stored =
      ports_.settings.GetSetting(kSettingsApplication, kResultsSection, key, "FALSE");
  return BooleanFromText(stored).value_or(false);
}

void Readiness::Store(const char* key, const std::string& value) {
  ports_.settings.SaveSetting(kSettingsApplication, kResultsSection, key, value);
}

std::string Readiness::ModemInstalledText() const {
  return StoredResultTrue(kModemKey) ? "Toolkit has detected a modem"
                                     : "Toolkit has not detected a modem";
}

std::string Readiness::ModemModelText() const {
  if (!StoredResultTrue(kModemKey)) return kUnableToDetect;
  return ports_.settings.GetSetting(kSettingsApplication, kResultsSection, kModemNameKey,
                                    kUnableToDetect);
}

std::string Readiness::PhoneLineText() const {
  return StoredResultTrue(kPhoneKey) ? "Yes, your telephone line is working"
                                     : "No, your telephone line is not working";
}

std::string Readiness::FreeAccessText() const {
  return StoredResultTrue(kFreeAccessKey) ? "Yes" : "No";
}

std::string Readiness::IspText() const {
  const std::string stored = ports_.settings.GetSetting(kSettingsApplication, kResultsSection,
                                                        kIspKey, kUnableToDetect);
  return stored.empty() ? kUnableToDetect : stored;
}

}  // namespace orvane
