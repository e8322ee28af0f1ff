// DemoBar's layout and skin: on every resize the window stacks its content
// from the top (video, slider, transport, commentary) and lays the showing
// menu out in the space left; on every paint it draws its skin.
#include "core/guide/demo_bar.h"

#include "core/basics/rounding.h"
#include "core/basics/twips.h"
#include "core/docking/app_bar_form.h"
#include "core/guide/demo_bar_view.h"
#include "core/media/video_player.h"
#include "core/widgets/soft_button.h"

namespace orvane {
namespace {

// Gaps of the layout, in pixels.
constexpr double kVideoBorderTop = 5;
constexpr double kGapBelow = 2;
// The video's own size, in pixels.
constexpr double kVideoWidth = 160;
constexpr double kVideoHeight = 120;

}  // namespace

void DemoBar::FormResize() {
  // The window is shown, and so first laid out, only once it has loaded.
  if (!loaded_) return;
  DemoBarView& view = ports_.view;
  // One reading of the window for the whole layout: on X11 each is a round trip.
  const TwipRect window = ports_.form.Placement();
  const double width = window.Width;

  const TwipSize videoBorder = view.ControlSize(WindowControl::picVideoBorder);
  const double videoBorderTop = TwipsDown(kVideoBorderTop);
  const double videoBorderLeft = (width - videoBorder.Width) / 2;
  view.PlaceControl(WindowControl::picVideoBorder, videoBorderLeft, videoBorderTop);

  const TwipRect video{0, 0, TwipsAcross(kVideoWidth), TwipsDown(kVideoHeight)};
  controls_.vid.SetPlacement({videoBorderLeft + (videoBorder.Width - video.Width) / 2,
                              videoBorderTop + (videoBorder.Height - video.Height) / 2, video.Width,
                              video.Height});

  const TwipSize slider = view.ControlSize(WindowControl::Slider);
  const double sliderTop = videoBorderTop + videoBorder.Height + TwipsDown(kGapBelow);
  view.PlaceControl(WindowControl::Slider, (width - slider.Width) / 2, sliderTop);

  SoftButton& rewind = controls_.sbRewind;
  SoftButton& play = controls_.sbPlay;
  SoftButton& pause = controls_.sbPause;
  const int32_t gap =
      RoundHalfEven((width - (rewind.Width() + play.Width() + pause.Width())) / 4);
  rewind.SetLeft(gap);
  play.SetLeft(rewind.Left() + rewind.Width() + gap);
  pause.SetLeft(play.Left() + play.Width() + gap);
  rewind.SetTop(RoundHalfEven(sliderTop + slider.Height + TwipsDown(kGapBelow)));
  play.SetTop(rewind.Top());
  pause.SetTop(rewind.Top());

  const TwipSize scriptBorder = view.ControlSize(WindowControl::picScriptBorder);
  const double scriptBorderTop = rewind.Top() + rewind.Height() + TwipsDown(kGapBelow);
  const double scriptBorderLeft = (width - scriptBorder.Width) / 2;
  view.PlaceControl(WindowControl::picScriptBorder, scriptBorderLeft, scriptBorderTop);

  const TwipSize scrolly = view.ControlSize(WindowControl::Scrolly);
  view.PlaceControl(WindowControl::Scrolly,
                    scriptBorderLeft + (scriptBorder.Width - scrolly.Width) / 2,
                    scriptBorderTop + (scriptBorder.Height - scrolly.Height) / 2);

  // The menu goes below the commentary's frame.
  menu_.LayOut(scriptBorderTop + scriptBorder.Height, RoundHalfEven(window.Height),
               RoundHalfEven(width));
}

void DemoBar::FormPaint() {
  DemoBarView& view = ports_.view;
  const double height = ports_.form.Placement().Height;
  const int32_t topHeight = RoundHalfEven(view.PictureSize(SkinPicture::mpicTop).Height);
  const int32_t bodyHeight = RoundHalfEven(view.PictureSize(SkinPicture::mpicBody).Height);
  const int32_t bottomHeight = RoundHalfEven(view.PictureSize(SkinPicture::mpicBottom).Height);

  view.DrawPicture(SkinPicture::mpicTop, 0);
  if (bodyHeight > 0) {
    for (int32_t top = topHeight; top <= height; top += bodyHeight) {
      view.DrawPicture(SkinPicture::mpicBody, top);
    }
  }
  view.DrawPicture(SkinPicture::mpicBottom, RoundHalfEven(height - bottomHeight));
}

double DemoBar::TwipsAcross(double pixels) const {
  return TwipsFromPixels(pixels, ports_.view.TwipsPerPixelX());
}

double DemoBar::TwipsDown(double pixels) const {
  return TwipsFromPixels(pixels, ports_.view.TwipsPerPixelY());
}

}  // namespace orvane
