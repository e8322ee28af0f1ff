/*
 * Checks how the scrolling commentary control draws a speech file. Each test loads lines through
 * the control's core, picks a frame with Position, grabs the control as an RGB32 image and looks
 * for black text pixels against the solid background. The row and column helpers give -1 when
 * nothing black shows, so "no text" is a single comparison. The tests cover where a line stands at
 * and between frames, frames and text tops far outside the control, ampersand underlining, side
 * margins, and the width and height rules of the commentary font.
 */
#include "platform/qt/media/scrolly_widget.h"

#include <gmock/gmock.h>

#include <QFontInfo>
#include <QImage>
#include <optional>

#include "support/temp_folder.h"
#include "platform/widgets/pointer_events.h"

namespace orvane::qt {
namespace {

// Background colour of the control; every drawn pixel must be either this or black, which lets the
// tests tell text from ground.
const QColor kCommentaryGround(200, 220, 255);

// The rows of the control where black letters show, top and bottom.
struct Rows {
  int first = -1;
  int last = -1;
};

// Walks rows top to bottom and stops each row at its first black pixel, since only whether the row
// has one matters; with no black at all both fields stay -1.
Rows BlackRows(const QImage& picture) {
  Rows rows;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) != Qt::black) continue;
      if (rows.first < 0) rows.first = y;
      rows.last = y;
      break;
    }
  }
  return rows;
}

class ScrollyWidgetTest : public ::testing::Test {
 protected:
  // Each load writes the bytes under the same file name, so a second load replaces the first file
  // before the core reads it.
  void Load(const std::string& bytes) { widget_.Core().SpeechFile(folder_.WriteFile("c.spe", bytes)); }
  // Converting to RGB32 gives opaque pixels, so the exact colour comparisons against black and the
  // background hold.
  QImage Picture() { return widget_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  test_support::TempFolder folder_;
  // The control is built from a 161 by 60 solid image in the commentary colour.
  ScrollyWidget widget_{test_support::Solid({161, 60}, kCommentaryGround)};
};

// Only line 2 has letters, so every black pixel belongs to it.
constexpr char kOneWordedLine[] = "0:\r\n100:HHHH\r\n200:\r\n300:\r\n";

TEST_F(ScrollyWidgetTest, ANewFileShowsItsOwnTextWhereTheOldOneStood) {
  Load(kOneWordedLine);
  // Frame 100 is the frame of the line with letters, which puts that line at the top position.
  widget_.Core().Position(100);
  ASSERT_GE(BlackRows(Picture()).first, 0);
  // The same text top, but the line there is empty now.
  Load("0:\r\n100:\r\n200:\r\n");
  widget_.Core().Position(100);
  EXPECT_EQ(BlackRows(Picture()).first, -1);
}

TEST_F(ScrollyWidgetTest, CurrentLineAppearsThirtyPixelsFromTheTopAtItsFrame) {
  Load(kOneWordedLine);
  widget_.Core().Position(100);
  const Rows atFrame = BlackRows(Picture());
  // The letters stand in the line's 16-pixel box that starts at 30.
  EXPECT_GE(atFrame.first, 30);
  EXPECT_LT(atFrame.last, 46);
  EXPECT_GT(atFrame.last - atFrame.first, 5);

  widget_.Core().Position(150);
  const Rows halfway = BlackRows(Picture());
  // Frame 150 lies halfway between frames 100 and 200, so the text has scrolled half of a 16-pixel
  // line: 16 / 2 = 8 pixels up.
  EXPECT_EQ(halfway.first, atFrame.first - 8);
  EXPECT_EQ(halfway.last, atFrame.last - 8);
}

TEST_F(ScrollyWidgetTest, WhiteOfTheTextLeavesTheBackground) {
  Load(kOneWordedLine);
  widget_.Core().Position(100);
  const QImage picture = Picture();
  int black = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor color = picture.pixelColor(x, y);
      // Only two colours may appear: the text is drawn without smoothed edges and without its own
      // white, so the ground shows around and inside the letters.
      ASSERT_TRUE(color == kCommentaryGround || color == Qt::black) << x << "," << y;
      black += color == Qt::black;
    }
  }
  // More than 20 black pixels shows the letters were drawn at all, so the colour check above
  // cannot pass on an empty picture.
  EXPECT_GT(black, 20);
}

TEST_F(ScrollyWidgetTest, RepaintWithoutLinesShowsOnlyTheBackground) {
  Load(kOneWordedLine);
  widget_.Core().Position(100);
  // Pointing the core at a file that does not exist leaves it with no lines, and showing the
  // control forces a fresh paint.
  widget_.Core().SpeechFile(folder_.PathOf("missing.spe"));
  widget_.show();
  EXPECT_EQ(BlackRows(Picture()).first, -1);
}

// Frames a speech file may hold put the text anywhere a 32-bit number can:
// far below or above the control, drawing shows only the background.
TEST_F(ScrollyWidgetTest, TextFarOffTheControlDrawsOnlyTheBackground) {
  Load("0:HHHH\r\n1:HHHH\r\n");
  // The extreme frames check that turning a frame into a pixel offset cannot wrap around and bring
  // the text back into view.
  for (const int32_t frame : {INT32_MIN, -134217726, 134217728, INT32_MAX}) {
    widget_.Core().Position(frame);
    EXPECT_EQ(BlackRows(Picture()).first, -1) << frame;
  }
  // With two 16-pixel lines, a top of -32 ends the text exactly at the control's top edge, and a
  // top of 60 starts it at the bottom edge of the 60-pixel-high control; both edges and the
  // integer limits must show nothing.
  for (const int32_t textTop : {INT32_MIN, INT32_MIN + 1, -16 * 2, 60, INT32_MAX}) {
    widget_.Draw(textTop);
    EXPECT_EQ(BlackRows(Picture()).first, -1) << textTop;
  }
}

// Scans columns right to left and returns the first one holding any black pixel, or -1.
int RightmostBlack(const QImage& picture) {
  for (int x = picture.width() - 1; x >= 0; --x) {
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixelColor(x, y) == Qt::black) return x;
    }
  }
  return -1;
}

TEST_F(ScrollyWidgetTest, AmpersandUnderlinesTheNextCharacterAndTwoShowOne) {
  const auto picture = [this](const std::string& text) {
    Load("0:" + text + "\r\n10:\r\n");
    widget_.Core().Position(0);
    return Picture();
  };
  // The three pictures differ only in their ampersands; each reload replaces the text shown at
  // frame 0.
  const QImage plain = picture("xx");
  const QImage underlined = picture("x&x");
  const QImage shown = picture("x&&x");
  // The underline may reach a pixel past its letter; an "&" would take several.
  EXPECT_NEAR(RightmostBlack(underlined), RightmostBlack(plain), 1);
  EXPECT_GT(BlackRows(underlined).last, BlackRows(plain).last);
  // A doubled ampersand draws a visible ampersand, pushing the last letter several pixels right,
  // with no underline below it.
  EXPECT_GT(RightmostBlack(shown), RightmostBlack(plain) + 3);
  EXPECT_EQ(BlackRows(shown).last, BlackRows(plain).last);
}

int LeftmostBlack(const QImage& picture) {
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixelColor(x, y) == Qt::black) return x;
    }
  }
  return -1;
}

TEST_F(ScrollyWidgetTest, LettersKeepAMarginOnBothSides) {
  Load("0:HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH\r\n10:\r\n");
  widget_.Core().Position(0);
  const QImage picture = Picture();
  // Forty capitals are wider than the text area, so the line is cut at the right margin: its
  // rightmost black lies within 3 pixels inside the margin, but never on or past it.
  EXPECT_GE(LeftmostBlack(picture), Scrolly::kTextMargin);
  EXPECT_LT(RightmostBlack(picture), Scrolly::kWidth - Scrolly::kTextMargin);
  EXPECT_GE(RightmostBlack(picture), Scrolly::kWidth - Scrolly::kTextMargin - 3);
}

TEST(CommentaryFontTest, ALinesWidthIsWhatItsLettersTakeAcross) {
  // An empty line takes no width, and more letters take more.
  EXPECT_EQ(CommentaryLineWidth(""), 0);
  EXPECT_GT(CommentaryLineWidth("HH"), CommentaryLineWidth("H"));
  // An ampersand only underlines; two show one.
  EXPECT_EQ(CommentaryLineWidth("H&H"), CommentaryLineWidth("HH"));
  EXPECT_GT(CommentaryLineWidth("H&&H"), CommentaryLineWidth("HH"));
  // This sentence is wider than the area the margins leave, so a real commentary line can overflow
  // it.
  EXPECT_GT(CommentaryLineWidth("made by the ORVANE Guide team."), Scrolly::kTextWidth);
}

TEST(CommentaryFontTest, CharacterBoxFitsTheSixteenPixelLine) {
  const QFont font = CommentaryFont();
  // The font's height must be 14 to 16 pixels so a character box fits one 16-pixel line, and its
  // family must be one of three common sans-serif faces.
  EXPECT_LE(QFontMetrics(font).height(), 16);
  EXPECT_GE(QFontMetrics(font).height(), 14);
  EXPECT_THAT(QFontInfo(font).family().toStdString(),
              ::testing::AnyOf("Liberation Sans", "Arial", "DejaVu Sans"));
}

}  // namespace
}  // namespace orvane::qt
