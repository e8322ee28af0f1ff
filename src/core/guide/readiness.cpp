#include "core/guide/readiness.h"

#include <optional>

#include "core/basics/boolean_text.h"
#include "core/basics/letter_case.h"
#include "core/system/globals.h"
#include "core/system/settings_names.h"
#include "core/system/settings_store.h"

namespace orvane {
namespace {

constexpr const char* kUnableToDetect = "Toolkit unable to detect this.";
constexpr const char* kOwnAccessAnswer = "You said that you had internet access";

}  // namespace

void Readiness::Detect(ReadinessCheck check) {
  const ReadinessCheckRow& row = ReadinessCheckRowOf(check);
  std::vector<std::string> unnamed;
  std::vector<std::string>& names = row.names != nullptr ? results_.*row.names : unnamed;
  results_.*row.result = row.detect(ports_, names);
  if (!row.resultKey.empty()) Store(row.resultKey, BooleanText(results_.*row.result));
  // With nothing listed the names are what they were, and their first is saved again.
  if (!row.nameKey.empty()) Store(row.nameKey, FirstElement(names));
}

void Readiness::ApplyOverride(ReadinessCheck check) {
  const ReadinessCheckRow& row = ReadinessCheckRowOf(check);
  const std::string key(row.overrideKey);
  SettingsStore& settings = ports_.settings;
  const std::string text = settings.GetSetting(kSettingsApplication, kForceSection, key, "");
  if (text.empty()) return;
  const std::optional<bool> forced = BooleanFromText(text);
  if (!forced) return;
  results_.*row.result = *forced;
  if (!row.forcedName.empty()) {
    results_.*row.names =
        *forced ? std::vector<std::string>{std::string(row.forcedName)} : std::vector<std::string>{};
  }
  // Written without lower-case letters, an override applies once; otherwise every time.
  if (text == UpperCase(text)) settings.DeleteSetting(kSettingsApplication, kForceSection, key);
}

void Readiness::RecordAnswer(ReadinessCheck check, bool answer) {
  const ReadinessCheckRow& row = ReadinessCheckRowOf(check);
  results_.*row.result = answer;
  Store(row.resultKey, BooleanText(answer));
}

void Readiness::RecordOwnAccess() {
  const ReadinessCheckRow& row = ReadinessCheckRowOf(ReadinessCheck::Isp);
  results_.*row.names = {kOwnAccessAnswer};
  Store(row.nameKey, kOwnAccessAnswer);
}

void Readiness::MarkTestsDone() { Store(kTestsDoneKey, "TRUE"); }

bool Readiness::TestsAlreadyDone() const { return StoredResultTrue(kTestsDoneKey); }

std::string Readiness::ReportText(const ReadinessCheckRow& row,
                                  const ReportPlaceholder& placeholder) const {
  switch (placeholder.shows) {
    case ReportShows::Result:
      return std::string(StoredResultTrue(row.resultKey) ? placeholder.whenTrue : placeholder.whenFalse);
    case ReportShows::NameWhenFound:
      if (!StoredResultTrue(row.resultKey)) return kUnableToDetect;
      return Stored(row.nameKey, kUnableToDetect);
    case ReportShows::Name: {
      const std::string stored = Stored(row.nameKey, kUnableToDetect);
      return stored.empty() ? kUnableToDetect : stored;
    }
  }
  return kUnableToDetect;
}

bool Readiness::StoredResultTrue(std::string_view key) const {
  return BooleanFromText(Stored(key, "FALSE")).value_or(false);
}

std::string Readiness::Stored(std::string_view key, const std::string& defaultValue) const {
  return ports_.settings.GetSetting(kSettingsApplication, kResultsSection, std::string(key),
                                    defaultValue);
}

void Readiness::Store(std::string_view key, const std::string& value) {
  ports_.settings.SaveSetting(kSettingsApplication, kResultsSection, std::string(key), value);
}

}  // namespace orvane
