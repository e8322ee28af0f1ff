// The readiness tests and their stored results: is there a modem, are there
// dial-up entries, does the telephone line work; the overrides that force a
// result; the user's answers kept beside them; and the texts the report
// shows, read afresh from the stored results.
#pragma once

#include <string>
#include <vector>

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

  // The tests; each stores what it found.
  void DetectModem();
  void DetectIsp();
  void TestPhoneLine();

  // A forced result from the "Force" section replaces the found one, not the stored one.
  void ApplyModemOverride();
  void ApplyPhoneOverride();
  void ApplyIspOverride();

  // The user said there is internet access already: that stands for the dial-up entries.
  void RecordOwnAccess();
  // The user's answer to "more about free access".
  void RecordFreeAccessAnswer(bool moreAbout);

  void MarkTestsDone();
  bool TestsAlreadyDone() const;

  // The report's texts, from the stored results.
  std::string ModemInstalledText() const;
  std::string ModemModelText() const;
  std::string PhoneLineText() const;
  std::string FreeAccessText() const;
  std::string IspText() const;

 private:
  void ApplyOverride(const char* key, bool& field, std::vector<std::string>* list,
                     const char* forcedEntry);
  bool StoredResultTrue(const char* key) const;
  void Store(const char* key, const std::string& value);

  ReadinessPorts ports_;
  ReadinessResults results_;
};

}  // namespace orvane
