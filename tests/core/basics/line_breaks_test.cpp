// The guide's line ends as a toolkit breaks lines.
#include "core/basics/line_breaks.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LineBreaksTest, EveryLineEndBecomesOneLineFeed) {
  const struct {
    const char* what;
    std::string_view text;
    std::string_view lines;
  } cases[] = {
      {"CR LF", "Closes this guide\r\n\r\nYou can", "Closes this guide\n\nYou can"},
      {"LF CR, as one box writes it", "No modem\n\rfound", "No modem\nfound"},
      {"LF alone", "a\nb", "a\nb"},
      {"no line end", "Running time about 3 mins", "Running time about 3 mins"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolkitLineBreaks(c.text), c.lines) << c.what;
}

}  // namespace
}  // namespace orvane
