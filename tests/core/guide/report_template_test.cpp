#include "core/guide/report_template.h"

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

// Fills with "<which>" texts and counts how often each was asked.
struct CountingTexts {
  std::string operator()(ReportText text) {
    ++asked[text];
    return texts.count(text) ? texts.at(text) : "T" + std::to_string(static_cast<int>(text));
  }
  std::map<ReportText, std::string> texts;
  std::map<ReportText, int> asked;
};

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
  EXPECT_EQ(texts.asked, (std::map<ReportText, int>{{ReportText::ModemModel, 1}, {ReportText::Isp, 1}}));
}

TEST(ReportTemplateTest, TextsGoIntoThePageAsText) {
  std::string line = "<b>***MODEM MANUFACTURER AND MODEL***</b>";
  CountingTexts texts;
  texts.texts[ReportText::ModemModel] = "Acme & Sons <script>\"x\"'y'";
  FillPlaceholders(line, std::ref(texts));
  EXPECT_EQ(line, "<b>Acme &amp; Sons &lt;script&gt;&quot;x&quot;&#39;y&#39;</b>");
}

TEST(ReportTemplateTest, ATextHoldingAPlaceholderIsNotFilledAgain) {
  std::string line = "***ISP***";
  CountingTexts texts;
  texts.texts[ReportText::Isp] = "***isp***";
  FillPlaceholders(line, std::ref(texts));
  EXPECT_EQ(line, "***isp***");
  EXPECT_EQ(texts.asked[ReportText::Isp], 1);
}

TEST(ReportTemplateTest, AFailingTextKeepsWhatWasFilledBefore) {
  std::string line = "***MODEM INSTALLED*** ***ISP***";
  FillPlaceholders(line, [](ReportText text) -> std::string {
    if (text == ReportText::Isp) throw std::runtime_error("no store");
    return "modem";
  });
  EXPECT_EQ(line, "modem ***ISP***");
}

}  // namespace
}  // namespace orvane
