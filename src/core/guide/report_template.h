// The report page's template: HTML lines that may hold five placeholders,
// each filled with one of the readiness texts. The CD checker looks for the
// same placeholders.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

enum class ReportText { ModemInstalled, ModemModel, PhoneLine, FreeAccess, Isp };

struct ReportPlaceholder {
  std::string_view text;
  ReportText fill;
};

// In the order a line is filled.
inline constexpr std::array<ReportPlaceholder, 5> kReportPlaceholders = {{
    {"***MODEM INSTALLED***", ReportText::ModemInstalled},
    {"***MODEM MANUFACTURER AND MODEL***", ReportText::ModemModel},
    {"***TELEPHONE LINE WORKING***", ReportText::PhoneLine},
    {"***YES/NO***", ReportText::FreeAccess},
    {"***ISP***", ReportText::Isp},
}};

// Fills the placeholders of one template line in the order above, each
// working on the line as the ones before left it: a placeholder found
// anywhere in the line, letter case ignored, is replaced at every occurrence
// by the text textOf gives for it, escaped for HTML. textOf is asked once per
// placeholder found and never for one that is not. When textOf throws, the
// line keeps the replacements made so far.
void FillPlaceholders(std::string& line, const std::function<std::string(ReportText)>& textOf);

}  // namespace orvane
