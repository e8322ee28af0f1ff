// The commentary's lines joined for the surface and split again by it.
#include "core/media/commentary_text.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CommentaryTextTest, EveryLineEndsWithCrLfAndSplitsBackWhole) {
  OneBasedList<ScriptLine> lines;
  for (const char* text : {"Hello &there", "", "caf\xE9 \r alone", "last"}) {
    lines.Add(ScriptLine{0, text});
  }
  const std::string whole = CommentaryText(lines);
  EXPECT_EQ(whole, "Hello &there\r\n\r\ncaf\xE9 \r alone\r\nlast\r\n");
  EXPECT_THAT(CommentaryLines(whole), ElementsAre("Hello &there", "", "caf\xE9 \r alone", "last"));
}

TEST(CommentaryTextTest, NoLinesAndAnUnendedTail) {
  EXPECT_EQ(CommentaryText({}), "");
  EXPECT_THAT(CommentaryLines(""), IsEmpty());
  EXPECT_THAT(CommentaryLines("one\r\ntail"), ElementsAre("one"));
  EXPECT_THAT(CommentaryLines("a\n\r\n"), ElementsAre("a\n"));
}

}  // namespace
}  // namespace orvane
