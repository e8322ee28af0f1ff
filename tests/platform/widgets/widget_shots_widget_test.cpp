// Pictures of the guide's moving parts in realistic states, for the docs.
// They go to the folder named by ORVANE_WIDGET_SHOTS (the docs folder when
// made for a reader), or to a temporary folder that is removed.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/media/scrolly_widget.h"
#include "platform/qt/media/slider_widget.h"
#include "platform/qt/widgets/qt_picture.h"
#include "platform/qt/widgets/soft_button_widget.h"
#include "platform/qt/widgets/tooltip_window.h"
#include "platform/widgets/pointer_events.h"
#include "support/fake_video_player.h"
#include "support/temp_folder.h"

namespace orvane::qt {
namespace {

constexpr int kZoom = 3;

QImage Gradient(QSize size, QColor top, QColor bottom) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(image.rect(), gradient);
  return image;
}

QImage Disc(QColor color) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(200, 200, 190));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(color.darker(160));
  painter.drawEllipse(QRectF(2, 2, 12, 12));
  return image;
}

QImage Face(QColor fill, const QString& text) {
  QImage image = Gradient({120, 30}, fill.lighter(130), fill);
  QPainter painter(&image);
  painter.setPen(fill.darker(200));
  painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

// The pictures side by side, with a gap, enlarged for the eye.
QImage Row(const std::vector<QImage>& pictures) {
  int width = 0, height = 0;
  for (const QImage& picture : pictures) {
    width += picture.width() + 8;
    height = std::max(height, picture.height());
  }
  QImage row(width - 8, height, QImage::Format_RGB32);
  row.fill(Qt::white);
  QPainter painter(&row);
  int x = 0;
  for (const QImage& picture : pictures) {
    painter.drawImage(x, 0, picture);
    x += picture.width() + 8;
  }
  painter.end();
  return row.scaled(row.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class WidgetShotsTest : public ::testing::Test {
 protected:
  void Save(const QImage& picture, const QString& name) {
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(folder_).filePath(name)));
  }
  static QImage Grab(QWidget& widget) { return widget.grab().toImage(); }

  test_support::TempFolder temp_;
  QString folder_ = qEnvironmentVariableIsEmpty("ORVANE_WIDGET_SHOTS")
                        ? QString::fromStdString(temp_.Path().string())
                        : qEnvironmentVariable("ORVANE_WIDGET_SHOTS");
};

TEST_F(WidgetShotsTest, Scroller) {
  ScrollyWidget widget(Gradient({161, 60}, QColor(255, 250, 225), QColor(235, 225, 190)));
  widget.Core().SpeechFile(temp_.WriteFile(
      "intro.spe",
      "0:Welcome to the ORVANE Guide.\r\n60:It shows you how to\r\n110:get connected to the\r\n"
      "150:internet, step by step.\r\n200:Click &Play to begin.\r\n260:\r\n"));
  std::vector<QImage> shots;
  for (int frame : {60, 85, 110, 200}) {
    widget.Core().Position(frame);
    shots.push_back(Grab(widget));
  }
  Save(Row(shots), "widgets-scroller.png");
}

TEST_F(WidgetShotsTest, Slider) {
  QImage background = Gradient({178, 35}, QColor(220, 220, 210), QColor(180, 180, 170));
  {
    QPainter painter(&background);
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(40, 17, 166, 17);
    painter.setPen(Qt::white);
    painter.drawLine(40, 18, 166, 18);
  }
  QImage thumb = Gradient({15, 20}, QColor(120, 150, 220), QColor(40, 60, 150));
  test_support::FakeVideoPlayer player;
  player.AddClip("clip.avi", 300);
  player.Open("clip.avi");
  SliderWidget widget({background, Disc(QColor(230, 30, 30)), Disc(QColor(40, 200, 60)), thumb},
                      15);
  widget.Core().Video(&player);
  const QImage stopped = Grab(widget);
  widget.Core().Start();
  player.ShowFrameForTest(120);
  const QImage playing = Grab(widget);
  Save(Row({stopped, playing}), "widgets-slider.png");
}

TEST_F(WidgetShotsTest, SoftButton) {
  const QString text = "Getting connected";
  SoftButtonWidget button({MakePicture(Face(QColor(60, 90, 150), text)),
                           MakePicture(Face(QColor(230, 150, 20), text)),
                           MakePicture(Face(QColor(170, 40, 30), text)), {}},
                          15);
  const QImage off = Grab(button);
  test_support::Enter(button);
  const QImage on = Grab(button);
  test_support::Press(button, {5, 5});
  const QImage down = Grab(button);
  test_support::Release(button, {5, 5});
  test_support::Leave(button);
  button.Core().Flash();
  const QImage flashing = Grab(button);
  Save(Row({off, on, down, flashing}), "widgets-soft-button.png");
}

TEST_F(WidgetShotsTest, Tooltip) {
  TooltipWindow window(15);
  window.Core().AddTip(
      "Find out what you need to get connected: a modem, a telephone line and an "
      "internet account.",
      "Running time: 4 minutes", 5);
  window.Core().ShowTip(6000, 300, 5, 9000);
  Save(Row({Grab(window)}), "widgets-tooltip.png");
}

}  // namespace
}  // namespace orvane::qt
