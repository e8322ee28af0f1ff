// The readiness tests and their stored results: is there a modem, does the
// telephone line work, are there dial-up entries; the overrides that force a
// result; the user's answers kept beside them; and the texts the report
// shows, read afresh from the stored results. What each check finds, stores
// and shows is its row in readiness_checks.h.
#pragma once

#include <string>

#include "core/guide/readiness_checks.h"
#include "core/guide/readiness_results.h"

namespace orvane {

class HttpProbe;
class ModemDetector;
class Registry;
class SettingsStore;

// The ports the tests work through; Readiness does not own them.
struct ReadinessPorts {
  SettingsStore& settings;
  Registry& registry;
  ModemDetector& modems;
  HttpProbe& http;
};

class Readiness {
 public:
  explicit Readiness(ReadinessPorts ports) : ports_(ports) {}

  // What the tests found so far, for the guided steps.
  const ReadinessResults& Results() const { return results_; }
  void SetResultsForTest(ReadinessResults results) { results_ = std::move(results); }

  // The window's load: no modem is known until the test runs.
  void ForgetModem() { results_.ModemFound = false; }

  // A check's test; it stores what it found.
  void Detect(ReadinessCheck check);
  // A forced result from the "Force" section replaces the one found, not the
  // stored one; for a check with an override key.
  void ApplyOverride(ReadinessCheck check);
  // The user's answer, for a check that is answered rather than found.
  void RecordAnswer(ReadinessCheck check, bool answer);
  // The user said there is internet access already: that stands for the dial-up entries.
  void RecordOwnAccess();

  void MarkTestsDone();
  bool TestsAlreadyDone() const;

  // What the report shows for one of the row's placeholders, from the stored results.
  std::string ReportText(const ReadinessCheckRow& row, const ReportPlaceholder& placeholder) const;

 private:
  bool StoredResultTrue(std::string_view key) const;
  std::string Stored(std::string_view key, const std::string& defaultValue) const;
  void Store(std::string_view key, const std::string& value);

  ReadinessPorts ports_;
  ReadinessResults results_;
};

}  // namespace orvane
