#include "core/guide/report_template.h"

#include <exception>

#include "core/basics/letter_case.h"

namespace orvane {
namespace {

// The text as HTML shows it: &, <, >, " and ' escaped.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Replaces every occurrence of placeholder, letter case ignored, asking for
// the replacement only when there is one.
void ReplaceAll(std::string& line, std::string_view placeholder,
                const std::function<std::string()>& replacement) {
  const std::string wanted = LowerCase(placeholder);
  std::string lower = LowerCase(line);
  size_t at = lower.find(wanted);
  if (at == std::string::npos) return;
  const std::string text = replacement();
  while (at != std::string::npos) {
    line.replace(at, wanted.size(), text);
    lower.replace(at, wanted.size(), LowerCase(text));
    at = lower.find(wanted, at + text.size());
  }
}

}  // namespace

void FillPlaceholders(std::string& line, const ReportTextOf& textOf) {
  try {
    for (const ReadinessCheckRow& row : kReadinessChecks) {
      for (const ReportPlaceholder& placeholder : ReportPlaceholdersOf(row)) {
        ReplaceAll(line, placeholder.text, [&] { return HtmlEscaped(textOf(row, placeholder)); });
      }
    }
  } catch (const std::exception&) {
    // The line is written with what was filled so far.
  }
}

}  // namespace orvane
