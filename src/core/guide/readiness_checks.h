// The readiness checks, one row each: the result the guided steps read, how
// the check finds it, where it is stored, the "Force" key that overrides it,
// and the report's placeholders it fills with what was stored. The tests, the
// overrides, the stored results and the report all walk these rows; a new
// check is its row, its detector port and that port's adapter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics/letter_case.h"
#include "core/guide/readiness_results.h"

namespace orvane {

struct ReadinessPorts;

// By row, in the order the report fills their placeholders.
enum class ReadinessCheck { Modem, PhoneLine, FreeAccess, Isp };

// What a placeholder shows of its check's stored results.
enum class ReportShows {
  // whenTrue or whenFalse, by the stored result.
  Result,
  // The stored name while the stored result is true, an empty name too;
  // otherwise that it could not be detected.
  NameWhenFound,
  // The stored name; that it could not be detected when none or an empty one is stored.
  Name,
};

struct ReportPlaceholder {
  // Framed by three asterisks on each side; found in any letter case.
  std::string_view text;
  ReportShows shows = ReportShows::Result;
  std::string_view whenTrue = {};
  std::string_view whenFalse = {};
};

// A check's test, on the ports: true when it finds what it looks for, with
// the names of what it found put in names (left as they were when it lists
// none). May run away from the user-interface thread.
using ReadinessDetection = bool (*)(const ReadinessPorts& ports, std::vector<std::string>& names);

bool FindModems(const ReadinessPorts& ports, std::vector<std::string>& names);
bool FindDialUpEntries(const ReadinessPorts& ports, std::vector<std::string>& names);
bool TryPhoneLine(const ReadinessPorts& ports, std::vector<std::string>& names);

struct ReadinessCheckRow {
  ReadinessCheck check;
  // What the guided steps read: the result, and the names found with it (none: null).
  bool ReadinessResults::*result = nullptr;
  std::vector<std::string> ReadinessResults::*names = nullptr;
  // None (null) for the user's answer, which is recorded rather than found.
  ReadinessDetection detect = nullptr;
  // "AppData": the result as "True" or "False", and the first name; empty: not stored.
  std::string_view resultKey = {};
  std::string_view nameKey = {};
  // "Force": the key that overrides the result found (empty: none), and the
  // one name listed while it forces true.
  std::string_view overrideKey = {};
  std::string_view forcedName = {};
  // The placeholders it fills, in order; the first with an empty text ends them.
  std::array<ReportPlaceholder, 2> report;
};

inline constexpr auto kReadinessChecks = std::to_array<ReadinessCheckRow>({
    {.check = ReadinessCheck::Modem,
     .result = &ReadinessResults::ModemFound,
     .names = &ReadinessResults::ModemNames,
     .detect = &FindModems,
     .resultKey = "Modem",
     .nameKey = "Manu",
     .overrideKey = "Modem",
     .forcedName = "Overridden modem detection",
     .report = {{{.text = "***MODEM INSTALLED***",
                  .shows = ReportShows::Result,
                  .whenTrue = "Toolkit has detected a modem",
                  .whenFalse = "Toolkit has not detected a modem"},
                 {.text = "***MODEM MANUFACTURER AND MODEL***", .shows = ReportShows::NameWhenFound}}}},
    {.check = ReadinessCheck::PhoneLine,
     .result = &ReadinessResults::PhoneWorking,
     .detect = &TryPhoneLine,
     .resultKey = "Phone",
     .overrideKey = "Phone",
     .report = {{{.text = "***TELEPHONE LINE WORKING***",
                  .shows = ReportShows::Result,
                  .whenTrue = "Yes, your telephone line is working",
                  .whenFalse = "No, your telephone line is not working"}}}},
    {.check = ReadinessCheck::FreeAccess,
     .result = &ReadinessResults::MoreAboutFreeAccess,
     .resultKey = "FreeAccess",
     .report = {{{.text = "***YES/NO***",
                  .shows = ReportShows::Result,
                  .whenTrue = "Yes",
                  .whenFalse = "No"}}}},
    {.check = ReadinessCheck::Isp,
     .result = &ReadinessResults::IspFound,
     .names = &ReadinessResults::IspNames,
     .detect = &FindDialUpEntries,
     .nameKey = "ISP",
     .overrideKey = "ISP",
     .forcedName = "Overridden ISP Detection",
     .report = {{{.text = "***ISP***", .shows = ReportShows::Name}}}},
});

constexpr const ReadinessCheckRow& ReadinessCheckRowOf(ReadinessCheck check) {
  return kReadinessChecks[static_cast<size_t>(check)];
}

// The placeholders of a row that it fills, for a range-for.
constexpr std::span<const ReportPlaceholder> ReportPlaceholdersOf(const ReadinessCheckRow& row) {
  size_t count = 0;
  while (count < row.report.size() && !row.report[count].text.empty()) ++count;
  return {row.report.data(), count};
}

namespace readiness_rows {

constexpr bool Framed(std::string_view text) {
  return text.size() > 6 && text.starts_with("***") && text.ends_with("***");
}

// Every field a row needs for what it does is there, and nothing it cannot
// use. Whether it has a detection is the tests' to check: a function's
// address is no constant for the sanitizers' build.
constexpr bool Complete(const ReadinessCheckRow& row) {
  if (row.result == nullptr) return false;
  if ((row.names == nullptr) != row.nameKey.empty()) return false;
  if (!row.overrideKey.empty() && row.resultKey.empty() && row.nameKey.empty()) return false;
  if (!row.forcedName.empty() && (row.overrideKey.empty() || row.names == nullptr)) return false;
  if (row.names != nullptr && !row.overrideKey.empty() && row.forcedName.empty()) return false;
  const auto placeholders = ReportPlaceholdersOf(row);
  if (placeholders.empty()) return false;
  for (size_t k = placeholders.size(); k < row.report.size(); ++k) {
    if (!row.report[k].text.empty()) return false;
  }
  for (const ReportPlaceholder& placeholder : placeholders) {
    if (!Framed(placeholder.text)) return false;
    const bool twoTexts = !placeholder.whenTrue.empty() && !placeholder.whenFalse.empty();
    switch (placeholder.shows) {
      case ReportShows::Result:
        if (row.resultKey.empty() || !twoTexts) return false;
        break;
      case ReportShows::NameWhenFound:
        if (row.resultKey.empty() || row.nameKey.empty()) return false;
        break;
      case ReportShows::Name:
        if (row.nameKey.empty()) return false;
        break;
    }
  }
  return true;
}

constexpr bool AllComplete() {
  for (size_t index = 0; index < kReadinessChecks.size(); ++index) {
    if (static_cast<size_t>(kReadinessChecks[index].check) != index) return false;
    if (!Complete(kReadinessChecks[index])) return false;
  }
  return true;
}

// No placeholder is another's in another letter case: the report could not tell them apart.
constexpr bool PlaceholdersDistinct() {
  for (const ReadinessCheckRow& row : kReadinessChecks) {
    for (const ReportPlaceholder& one : ReportPlaceholdersOf(row)) {
      int32_t same = 0;
      for (const ReadinessCheckRow& other : kReadinessChecks) {
        for (const ReportPlaceholder& two : ReportPlaceholdersOf(other)) {
          if (SameIgnoringCase(one.text, two.text)) ++same;
        }
      }
      if (same != 1) return false;
    }
  }
  return true;
}

}  // namespace readiness_rows

static_assert(readiness_rows::AllComplete(),
              "kReadinessChecks is indexed by check, and each row has what its use needs");
static_assert(readiness_rows::PlaceholdersDistinct(), "each report placeholder belongs to one check");

}  // namespace orvane
