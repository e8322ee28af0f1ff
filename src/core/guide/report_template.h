// The report page's template: HTML lines that may hold the readiness checks'
// placeholders (their rows in readiness_checks.h), each filled with what its
// check stored. The CD checker looks for the same placeholders.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "core/guide/readiness_checks.h"

namespace orvane {

constexpr size_t CountReportPlaceholders() {
  size_t count = 0;
  for (const ReadinessCheckRow& row : kReadinessChecks) count += ReportPlaceholdersOf(row).size();
  return count;
}

// Every placeholder of every check, in the order a line is filled.
inline constexpr auto kReportPlaceholders = [] {
  std::array<ReportPlaceholder, CountReportPlaceholders()> all{};
  size_t next = 0;
  for (const ReadinessCheckRow& row : kReadinessChecks) {
    for (const ReportPlaceholder& placeholder : ReportPlaceholdersOf(row)) all[next++] = placeholder;
  }
  return all;
}();

// The text a check's placeholder is filled with.
using ReportTextOf = std::function<std::string(const ReadinessCheckRow&, const ReportPlaceholder&)>;

// Fills the placeholders of one template line in the order above, each
// working on the line as the ones before left it: a placeholder found
// anywhere in the line, letter case ignored, is replaced at every occurrence
// by the text textOf gives for it, escaped for HTML. textOf is asked once per
// placeholder found and never for one that is not. When textOf throws, the
// line keeps the replacements made so far.
void FillPlaceholders(std::string& line, const ReportTextOf& textOf);

}  // namespace orvane
