// The window's built-in pictures: their resource names and sizes in pixels.
// tools/skin-painter draws every one of them at build time; they are compiled
// into the program, so a name here always resolves. A menu button's pictures
// follow its row in core/guide/menu_buttons.h: its caption, its highlights.
#pragma once

#include <QString>

#include "core/guide/menu_buttons.h"

namespace orvane::qt::pictures {

struct PictureSize {
  int width;
  int height;
};

inline constexpr char kSkinTop[] = ":/skin/top.png";
inline constexpr char kSkinBody[] = ":/skin/body.png";
inline constexpr char kSkinBottom[] = ":/skin/bottom.png";
inline constexpr char kVideoBorder[] = ":/skin/video_border.png";
inline constexpr char kScriptBorder[] = ":/skin/script_border.png";
inline constexpr char kCommentaryBackground[] = ":/skin/commentary_background.png";
inline constexpr char kSliderBackground[] = ":/skin/slider_background.png";
inline constexpr char kSliderRedLamp[] = ":/skin/lamp_red.png";
inline constexpr char kSliderGreenLamp[] = ":/skin/lamp_green.png";
inline constexpr char kSliderThumb[] = ":/skin/slider_thumb.png";

inline constexpr PictureSize kSkinTopSize{188, 42};
inline constexpr PictureSize kSkinBodySize{188, 52};
inline constexpr PictureSize kSkinBottomSize{188, 48};
inline constexpr PictureSize kVideoBorderSize{179, 140};
inline constexpr PictureSize kScriptBorderSize{173, 73};
inline constexpr PictureSize kCommentaryBackgroundSize{161, 60};
inline constexpr PictureSize kSliderBackgroundSize{178, 35};
inline constexpr PictureSize kSliderLampSize{16, 16};
inline constexpr PictureSize kSliderThumbSize{15, 20};
inline constexpr PictureSize kTransportButtonSize{52, 30};
inline constexpr PictureSize kMenuButtonSize{160, 35};

// The three faces every button has: pointer off, pointer on, pointer down.
enum class Face { Off, On, Down };
enum class Transport { Rewind, Play, Pause };

// A button picture carries its caption as this text of the image (a PNG text
// chunk), so a button is named by the face it shows, the close button's
// second face included.
inline constexpr char kCaptionKey[] = "Caption";

inline QString FaceName(Face face) {
  switch (face) {
    case Face::Off: return QStringLiteral("off");
    case Face::On: return QStringLiteral("on");
    case Face::Down: return QStringLiteral("down");
  }
  return {};
}

inline QString TransportName(Transport which) {
  switch (which) {
    case Transport::Rewind: return QStringLiteral("rewind");
    case Transport::Play: return QStringLiteral("play");
    case Transport::Pause: return QStringLiteral("pause");
  }
  return {};
}

// What a transport button does, as its glyph shows it.
inline QString TransportCaption(Transport which) {
  switch (which) {
    case Transport::Rewind: return QStringLiteral("Rewind");
    case Transport::Play: return QStringLiteral("Play");
    case Transport::Pause: return QStringLiteral("Pause");
  }
  return {};
}

// ":/buttons/play_on.png" and so on.
inline QString TransportButton(Transport which, Face face) {
  return QStringLiteral(":/buttons/%1_%2.png").arg(TransportName(which), FaceName(face));
}

// ":/buttons/option_6_down.png": a face of a menu button, named by its index.
inline QString MenuButtonFace(MenuButton button, Face face) {
  return QStringLiteral(":/buttons/option_%1_%2.png").arg(MenuIndex(button)).arg(FaceName(face));
}

// The flash's frames, or the second face's pointer off, on and down.
inline int HighlightCount(MenuButton button) {
  switch (MenuButtonRowOf(button).highlights) {
    case MenuHighlights::Flash: return 5;
    case MenuHighlights::SecondFace: return 3;
    case MenuHighlights::None: return 0;
  }
  return 0;
}

// ":/buttons/option_6_highlight2.png"; number counts from 1 to HighlightCount(button).
inline QString MenuHighlight(MenuButton button, int number) {
  return QStringLiteral(":/buttons/option_%1_highlight%2.png").arg(MenuIndex(button)).arg(number);
}

}  // namespace orvane::qt::pictures
