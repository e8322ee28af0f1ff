// Draws every picture of the guide's window from code and writes them with a
// resource list, so the build compiles them into the program; and draws the
// application's icon for the desktop's menus at one size:
//   skin-painter OUT_FOLDER   ->   OUT_FOLDER/pictures.qrc, OUT_FOLDER/skin/*.png, OUT_FOLDER/buttons/*.png
//   skin-painter --icon SIZE FILE [SIZE FILE]...   ->   each FILE, SIZE x SIZE pixels
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/qt/resources/picture_names.h"

namespace {

using orvane::qt::pictures::Face;
using orvane::qt::pictures::PictureSize;
using orvane::qt::pictures::Transport;
namespace pictures = orvane::qt::pictures;

constexpr char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One palette for the whole window: deep blue metal, amber for what wants attention.
const QColor kNavyDark(0x0d, 0x1a, 0x2d);
const QColor kNavy(0x17, 0x2c, 0x4a);
const QColor kNavyLight(0x2a, 0x4d, 0x7a);
const QColor kSteel(0x8f, 0xa8, 0xc6);
const QColor kAmber(0xff, 0xb8, 0x2e);
const QColor kPaper(0xf6, 0xf8, 0xfb);

using orvane::kMenuButtons;
using orvane::MenuButtonRow;
using orvane::MenuHighlights;

class PictureWriter {
 public:
  explicit PictureWriter(QString folder) : folder_(std::move(folder)) {}

  // Paints a picture of the given size (transparent to start with) under its
  // resource name; a button's picture carries its caption.
  void Add(const QString& resource, PictureSize size, const std::function<void(QPainter&)>& paint,
           const QString& caption = {}) {
    const QString relative = resource.mid(2);  // without ":/"
    Write(folder_ + "/" + relative, size, paint, caption);
    files_.push_back(relative);
  }

  // Paints a picture of the given size, transparent to start with, into a PNG file.
  static void Write(const QString& path, PictureSize size, const std::function<void(QPainter&)>& paint,
                    const QString& caption = {}) {
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!caption.isEmpty()) image.setText(pictures::kCaptionKey, caption);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      paint(painter);
    }
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) Fail("cannot write " + path);
  }

  void WriteResourceList() const {
    QFile list(folder_ + "/pictures.qrc");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write " + list.fileName());
    QTextStream out(&list);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& file : files_) out << "    <file>" << file << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
  }

  [[noreturn]] static void Fail(const QString& why) {
    std::fprintf(stderr, "skin-painter: %s\n", qPrintable(why));
    std::exit(1);
  }

 private:
  QString folder_;
  std::vector<QString> files_;
};

QFont CaptionFont(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  return gradient;
}

// A metal strip across the whole width: darker at both edges, lighter down the middle.
void PaintMetal(QPainter& painter, int width, int height) {
  QLinearGradient across(0, 0, width, 0);
  across.setColorAt(0.0, kNavyDark);
  across.setColorAt(0.08, kNavy);
  across.setColorAt(0.5, kNavyLight.darker(115));
  across.setColorAt(0.92, kNavy);
  across.setColorAt(1.0, kNavyDark);
  painter.fillRect(0, 0, width, height, across);
}

// A raised frame with a sunken window of the given size in its middle.
void PaintFrame(QPainter& painter, PictureSize outer, PictureSize hole, const QColor& inside) {
  const QRectF frame(0.5, 0.5, outer.width - 1, outer.height - 1);
  painter.setPen(QPen(kNavyDark, 1));
  painter.setBrush(Vertical(0, outer.height, kSteel, kNavyLight));
  painter.drawRoundedRect(frame, 6, 6);
  const QRectF window((outer.width - hole.width) / 2.0, (outer.height - hole.height) / 2.0, hole.width,
                      hole.height);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kNavyDark);
  painter.drawRoundedRect(window.adjusted(-2, -2, 2, 2), 3, 3);
  painter.fillRect(window, inside);
}

void PaintSkin(PictureWriter& out) {
  out.Add(pictures::kSkinTop, pictures::kSkinTopSize, [](QPainter& p) {
    const auto [width, height] = pictures::kSkinTopSize;
    PaintMetal(p, width, height);
    p.fillRect(QRectF(0, 0, width, 2), QColor(255, 255, 255, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    for (const double x : {3.5, width - 3.5}) p.drawEllipse(QPointF(x, 3.5), 1.5, 1.5);
  });
  out.Add(pictures::kSkinBody, pictures::kSkinBodySize, [](QPainter& p) {
    const auto [width, height] = pictures::kSkinBodySize;
    PaintMetal(p, width, height);
    // Faint grooves every 13 pixels: 52 is a multiple, so the tiles join without a seam.
    for (int y = 6; y < height; y += 13) p.fillRect(QRectF(2, y, width - 4, 1), QColor(255, 255, 255, 12));
  });
  out.Add(pictures::kSkinBottom, pictures::kSkinBottomSize, [](QPainter& p) {
    const auto [width, height] = pictures::kSkinBottomSize;
    PaintMetal(p, width, height);
    p.fillRect(QRectF(0, height - 3, width, 3), kNavyDark);
    p.setFont(CaptionFont(10));
    p.setPen(QColor(0xc8, 0xd6, 0xe8, 150));
    p.drawText(QRectF(0, height - 26, width, 16), Qt::AlignCenter, QStringLiteral("The Telvarro Toolkit"));
  });
  out.Add(pictures::kVideoBorder, pictures::kVideoBorderSize,
          [](QPainter& p) { PaintFrame(p, pictures::kVideoBorderSize, {160, 120}, Qt::black); });
  out.Add(pictures::kScriptBorder, pictures::kScriptBorderSize,
          [](QPainter& p) { PaintFrame(p, pictures::kScriptBorderSize, {161, 60}, kPaper); });
  out.Add(pictures::kCommentaryBackground, pictures::kCommentaryBackgroundSize, [](QPainter& p) {
    const auto [width, height] = pictures::kCommentaryBackgroundSize;
    p.fillRect(0, 0, width, height, Vertical(0, height, QColor(0xe4, 0xea, 0xf2), kPaper));
    // The line being read stands 30 pixels down and is one 16-pixel line tall.
    p.fillRect(QRectF(0, 30, width, 16), QColor(0xff, 0xf1, 0xcc));
    p.fillRect(QRectF(0, 30, 3, 16), kAmber);
  });
}

void PaintLamp(QPainter& p, const QColor& colour) {
  QRadialGradient glow(QPointF(6, 5.5), 9);
  glow.setColorAt(0, colour.lighter(170));
  glow.setColorAt(0.6, colour);
  glow.setColorAt(1, colour.darker(200));
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(glow);
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

void PaintSlider(PictureWriter& out) {
  out.Add(pictures::kSliderBackground, pictures::kSliderBackgroundSize, [](QPainter& p) {
    const auto [width, height] = pictures::kSliderBackgroundSize;
    p.setPen(QPen(kNavyDark, 1));
    p.setBrush(Vertical(0, height, kNavyLight, kNavy));
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 8, 8);
    p.setBrush(kNavyDark);
    p.drawEllipse(QRectF(12, 9, 18, 18));  // the lamps' socket, lamps at 13, 10
    // The thumb's left edge runs from 36 to 154 pixels; the groove follows its middle.
    const int thumb = pictures::kSliderThumbSize.width;
    p.setPen(Qt::NoPen);
    p.setBrush(kNavyDark);
    p.drawRoundedRect(QRectF(36 + thumb / 2.0 - 3, height / 2.0 - 2.5, 154 - 36 + 6, 5), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(36 + thumb / 2.0, height / 2.0 + 3), QPointF(154 + thumb / 2.0, height / 2.0 + 3));
  });
  out.Add(pictures::kSliderRedLamp, pictures::kSliderLampSize,
          [](QPainter& p) { PaintLamp(p, QColor(0xd8, 0x2a, 0x20)); });
  out.Add(pictures::kSliderGreenLamp, pictures::kSliderLampSize,
          [](QPainter& p) { PaintLamp(p, QColor(0x2c, 0xc0, 0x3a)); });
  out.Add(pictures::kSliderThumb, pictures::kSliderThumbSize, [](QPainter& p) {
    const auto [width, height] = pictures::kSliderThumbSize;
    p.setPen(QPen(kNavyDark, 1));
    p.setBrush(Vertical(0, height, kAmber.lighter(130), kAmber.darker(130)));
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x00, 160), 1));
    for (const double x : {4.5, 7.5, 10.5}) p.drawLine(QPointF(x, 5), QPointF(x, height - 5));
  });
}

// The colours of a button face: fill from top to bottom, border, caption or glyph.
struct FaceColours {
  QColor top;
  QColor bottom;
  QColor border;
  QColor ink;
};

FaceColours ColoursOf(Face face) {
  switch (face) {
    case Face::Off: return {QColor(0x33, 0x64, 0x9c), QColor(0x1c, 0x3d, 0x66), kNavyDark, Qt::white};
    case Face::On: return {QColor(0x45, 0x80, 0xc4), QColor(0x27, 0x53, 0x88), kAmber, kAmber.lighter(120)};
    case Face::Down: return {QColor(0x17, 0x31, 0x52), QColor(0x2a, 0x52, 0x84), kAmber, kAmber};
  }
  return {};
}

// A rounded button face; a pressed face shifts its ink one pixel down and right.
void PaintButtonFace(QPainter& p, PictureSize size, const FaceColours& colours, Face face,
                     const std::function<void(QPainter&, const QRectF&)>& ink) {
  const QRectF outline(0.5, 0.5, size.width - 1, size.height - 1);
  p.setPen(QPen(colours.border, face == Face::Off ? 1 : 2));
  p.setBrush(Vertical(0, size.height, colours.top, colours.bottom));
  p.drawRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  if (face != Face::Down) {
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(7, 2.5), QPointF(size.width - 7, 2.5));
  }
  const double shift = face == Face::Down ? 1 : 0;
  ink(p, QRectF(shift, shift, size.width, size.height));
}

void PaintCaption(QPainter& p, const QRectF& area, const QString& caption, const QColor& ink) {
  p.setFont(CaptionFont(12));
  // The shadow opposes the ink, so the caption stands out on light and dark faces alike.
  p.setPen(ink.lightness() < 128 ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 120));
  p.drawText(area.translated(1, 1), Qt::AlignCenter, caption);
  p.setPen(ink);
  p.drawText(area, Qt::AlignCenter, caption);
}

QString Caption(std::string_view caption) { return QString::fromLatin1(caption.data(), caption.size()); }

// A menu button's picture: a face in the given colours with the caption,
// which the picture carries too.
void AddCaptionedFace(PictureWriter& out, const QString& resource, const FaceColours& colours, Face face,
                      const QString& caption) {
  const PictureSize size = pictures::kMenuButtonSize;
  out.Add(
      resource, size,
      [&](QPainter& p) {
        PaintButtonFace(p, size, colours, face,
                        [&](QPainter& q, const QRectF& area) { PaintCaption(q, area, caption, colours.ink); });
      },
      caption);
}

void PaintMenuButtons(PictureWriter& out) {
  for (const MenuButtonRow& row : kMenuButtons) {
    const QString caption = Caption(row.caption);
    for (const Face face : {Face::Off, Face::On, Face::Down}) {
      AddCaptionedFace(out, pictures::MenuButtonFace(row.button, face), ColoursOf(face), face, caption);
    }
  }
  // Flash frames, faint to full: the face brightens, then turns amber.
  const std::array<FaceColours, 5> flash = {{
      {QColor(0x4a, 0x86, 0xc8), QColor(0x2a, 0x58, 0x8e), kAmber, Qt::white},
      {QColor(0x74, 0xaa, 0xe4), QColor(0x3a, 0x6e, 0xaa), kAmber, Qt::white},
      {QColor(0xff, 0xe4, 0xa8), QColor(0xf0, 0xb8, 0x58), kAmber.darker(120), kNavyDark},
      {QColor(0xff, 0xd6, 0x7a), QColor(0xf2, 0xa8, 0x2a), kAmber.darker(130), kNavyDark},
      {QColor(0xff, 0xcc, 0x55), QColor(0xe8, 0x98, 0x10), kAmber.darker(140), kNavyDark},
  }};
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.highlights != MenuHighlights::Flash) continue;
    const QString caption = Caption(row.caption);
    for (int number = 1; number <= pictures::HighlightCount(row.button); ++number) {
      AddCaptionedFace(out, pictures::MenuHighlight(row.button, number), flash[number - 1], Face::On, caption);
    }
  }
  // The second face, worn while the credits run: red, with its own caption.
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.highlights != MenuHighlights::SecondFace) continue;
    const QString caption = Caption(row.secondCaption);
    const std::array<Face, 3> secondFace = {Face::Off, Face::On, Face::Down};
    for (int number = 1; number <= pictures::HighlightCount(row.button); ++number) {
      const Face face = secondFace[number - 1];
      const FaceColours blue = ColoursOf(face);
      const FaceColours colours{QColor(0xb8, 0x3a, 0x2c).lighter(face == Face::On ? 120 : 100),
                                QColor(0x6e, 0x1a, 0x12), blue.border, blue.ink};
      AddCaptionedFace(out, pictures::MenuHighlight(row.button, number), colours, face, caption);
    }
  }
}

void PaintGlyph(QPainter& p, const QRectF& area, Transport which, const QColor& ink) {
  const QPointF centre = area.center();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  const auto triangle = [&](double left, double width, bool pointingRight) {
    QPainterPath path;
    const double tip = pointingRight ? left + width : left;
    const double base = pointingRight ? left : left + width;
    path.moveTo(base, centre.y() - 7);
    path.lineTo(tip, centre.y());
    path.lineTo(base, centre.y() + 7);
    path.closeSubpath();
    p.drawPath(path);
  };
  switch (which) {
    case Transport::Rewind:
      p.drawRect(QRectF(centre.x() - 12, centre.y() - 7, 3, 14));
      triangle(centre.x() - 9, 10, false);
      triangle(centre.x() + 1, 10, false);
      break;
    case Transport::Play:
      triangle(centre.x() - 6, 13, true);
      break;
    case Transport::Pause:
      p.drawRect(QRectF(centre.x() - 7, centre.y() - 7, 5, 14));
      p.drawRect(QRectF(centre.x() + 2, centre.y() - 7, 5, 14));
      break;
  }
}

void PaintTransportButtons(PictureWriter& out) {
  const PictureSize size = pictures::kTransportButtonSize;
  for (const Transport which : {Transport::Rewind, Transport::Play, Transport::Pause}) {
    for (const Face face : {Face::Off, Face::On, Face::Down}) {
      const FaceColours colours = ColoursOf(face);
      out.Add(
          pictures::TransportButton(which, face), size,
          [&](QPainter& p) {
            PaintButtonFace(p, size, colours, face,
                            [&](QPainter& q, const QRectF& area) { PaintGlyph(q, area, which, colours.ink); });
          },
          pictures::TransportCaption(which));
    }
  }
}

// The application's icon, drawn on a 256-unit square: the guide's metal around
// its video window and, where there is room, the commentary's line being read.
void PaintIcon(QPainter& p, int size) {
  p.scale(size / 256.0, size / 256.0);
  p.setPen(QPen(kNavyDark, 8));
  p.setBrush(Vertical(12, 244, kNavyLight, kNavyDark));
  p.drawRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
  // Below 32 pixels the commentary would be a smudge: the video window fills the icon.
  const bool roomForCommentary = size >= 32;
  const QRectF video = roomForCommentary ? QRectF(40, 40, 176, 124) : QRectF(36, 48, 184, 160);
  p.setPen(QPen(kSteel, 6));
  p.setBrush(Qt::black);
  p.drawRoundedRect(video, 14, 14);
  const QPointF centre = video.center();
  const double half = video.height() * 0.28;
  QPainterPath play;
  play.moveTo(centre.x() - half * 0.8, centre.y() - half);
  play.lineTo(centre.x() + half, centre.y());
  play.lineTo(centre.x() - half * 0.8, centre.y() + half);
  play.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber);
  p.drawPath(play);
  if (!roomForCommentary) return;
  const QRectF line(40, 184, 176, 40);
  p.setBrush(QColor(0xff, 0xf1, 0xcc));
  p.drawRoundedRect(line, 8, 8);
  p.fillRect(QRectF(line.left(), line.top(), 12, line.height()), kAmber);
  p.setPen(QPen(kNavy, 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(68, line.center().y()), QPointF(192, line.center().y()));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc >= 4 && argc % 2 == 0 && QByteArray(argv[1]) == "--icon") {
    for (int pair = 2; pair < argc; pair += 2) {
      const int size = QByteArray(argv[pair]).toInt();
      if (size < 16 || size > 1024) PictureWriter::Fail("icon sizes run from 16 to 1024 pixels");
      PictureWriter::Write(QString::fromLocal8Bit(argv[pair + 1]), {size, size},
                           [size](QPainter& p) { PaintIcon(p, size); });
    }
    return 0;
  }
  if (argc != 2) PictureWriter::Fail("usage: skin-painter OUT_FOLDER | skin-painter --icon SIZE FILE [SIZE FILE]...");
  if (QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile)) < 0) {
    PictureWriter::Fail(QStringLiteral("cannot load the caption font ") + kFontFile);
  }
  PictureWriter out(QString::fromLocal8Bit(argv[1]));
  PaintSkin(out);
  PaintSlider(out);
  PaintTransportButtons(out);
  PaintMenuButtons(out);
  out.WriteResourceList();
  return 0;
}
