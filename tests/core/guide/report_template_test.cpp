#include "core/guide/report_template.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvane {
namespace {

// Fills with "T<n>" texts, n the placeholder's place in the filling order,
// unless told otherwise, and counts how often each placeholder was asked for.
struct CountingTexts {
  std::string operator()(const ReadinessCheckRow& /*row*/, const ReportPlaceholder& placeholder) {
    const std::string text(placeholder.text);
    ++asked[text];
    if (texts.count(text) != 0) return texts.at(text);
    for (size_t n = 0; n < kReportPlaceholders.size(); ++n) {
      if (kReportPlaceholders[n].text == placeholder.text) return "T" + std::to_string(n);
    }
    return "unknown";
  }
  std::map<std::string, std::string> texts;
  std::map<std::string, int> asked;
};

TEST(ReportTemplateTest, ThePlaceholdersAreTheChecksInTheirOrder) {
  std::vector<std::string_view> texts;
  for (const ReportPlaceholder& placeholder : kReportPlaceholders) texts.push_back(placeholder.text);
  EXPECT_EQ(texts, (std::vector<std::string_view>{"***MODEM INSTALLED***", "***MODEM MANUFACTURER AND MODEL***",
                                                   "***TELEPHONE LINE WORKING***", "***YES/NO***", "***ISP***"}));
}

TEST(ReportTemplateTest, FillsEachPlaceholderFoundInAnyLetterCase) {
  const struct {
    const char* line;
    const char* filled;
  } cases[] = {
      {"<td>***MODEM INSTALLED***</td>", "<td>T0</td>"},
      {"<td>***isp***</td>", "<td>T4</td>"},
      {"***Yes/No*** and ***TELEPHONE LINE WORKING***", "T3 and T2"},
      {"***ISP*** or ***ISP***", "T4 or T4"},
      {"no placeholder here", "no placeholder here"},
      {"***ISP", "***ISP"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    CountingTexts texts;
    FillPlaceholders(line, std::ref(texts));
    EXPECT_EQ(line, c.filled) << c.line;
    for (const auto& [text, count] : texts.asked) EXPECT_EQ(count, 1) << c.line;
  }
}

TEST(ReportTemplateTest, AsksOnlyForThePlaceholdersFound) {
  std::string line = "***ISP*** ***ISP*** ***MODEM MANUFACTURER AND MODEL***";
  CountingTexts texts;
  FillPlaceholders(line, std::ref(texts));
  EXPECT_EQ(texts.asked, (std::map<std::string, int>{{"***MODEM MANUFACTURER AND MODEL***", 1}, {"***ISP***", 1}}));
}

TEST(ReportTemplateTest, TextsGoIntoThePageAsText) {
  std::string line = "<b>***MODEM MANUFACTURER AND MODEL***</b>";
  CountingTexts texts;
  texts.texts["***MODEM MANUFACTURER AND MODEL***"] = "Acme & Sons <script>\"x\"'y'";
  FillPlaceholders(line, std::ref(texts));
  EXPECT_EQ(line, "<b>Acme &amp; Sons &lt;script&gt;&quot;x&quot;&#39;y&#39;</b>");
}

TEST(ReportTemplateTest, ATextHoldingAPlaceholderIsNotFilledAgain) {
  std::string line = "***ISP***";
  CountingTexts texts;
  texts.texts["***ISP***"] = "***isp***";
  FillPlaceholders(line, std::ref(texts));
  EXPECT_EQ(line, "***isp***");
  EXPECT_EQ(texts.asked["***ISP***"], 1);
}

TEST(ReportTemplateTest, AFailingTextKeepsWhatWasFilledBefore) {
  std::string line = "***MODEM INSTALLED*** ***ISP***";
  FillPlaceholders(line, [](const ReadinessCheckRow& row, const ReportPlaceholder&) -> std::string {
    if (row.check == ReadinessCheck::Isp) throw std::runtime_error("no store");
    return "modem";
  });
  EXPECT_EQ(line, "modem ***ISP***");
}

}  // namespace
}  // namespace orvane
