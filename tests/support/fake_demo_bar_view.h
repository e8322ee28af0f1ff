// The main window as a record of what was done to it, with the sizes of the
// window's own pictures at 15 twips a pixel.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/guide/demo_bar_view.h"

namespace orvane::test_support {

class FakeDemoBarView : public DemoBarView {
 public:
  void Load(const TwipRect& design) override {
    calls.push_back("Load");
    loadedAt = design;
  }
  // As the real window does: showing it lays it out.
  void Show() override {
    calls.push_back("Show");
    if (onShow) onShow();
  }
  // At once unless paintsAtOnce is false: then the tasks wait for Paint.
  void AfterFirstPaint(std::function<void()> task) override {
    if (paintsAtOnce) {
      task();
    } else {
      untilFirstPaint.push_back(std::move(task));
    }
  }
  void Paint() {
    for (std::function<void()>& task : std::exchange(untilFirstPaint, {})) task();
  }
  // As the real window does: its unload handler runs.
  void Unload() override {
    calls.push_back("Unload");
    if (onUnload) onUnload();
  }

  bool paintsAtOnce = true;
  std::vector<std::function<void()>> untilFirstPaint;

  double TwipsPerPixelX() const override { return twipsPerPixel; }
  double TwipsPerPixelY() const override { return twipsPerPixel; }
  TwipSize ControlSize(WindowControl control) const override {
    const auto [width, height] = controlPixels.at(control);
    return {width * twipsPerPixel, height * twipsPerPixel};
  }
  void PlaceControl(WindowControl control, double left, double top) override {
    placed[control] = {left, top};
  }
  TwipSize PictureSize(SkinPicture picture) const override {
    const auto [width, height] = picturePixels.at(picture);
    return {width * twipsPerPixel, height * twipsPerPixel};
  }
  void DrawPicture(SkinPicture picture, int32_t top) override { drawn.emplace_back(picture, top); }
  void AllowInput(bool allow) override {
    inputAllowed = allow;
    allowInputCalls.push_back(allow);
  }

  double twipsPerPixel = 15;
  std::map<WindowControl, std::pair<double, double>> controlPixels = {
      {WindowControl::picVideoBorder, {179, 140}},
      {WindowControl::Slider, {178, 35}},
      {WindowControl::picScriptBorder, {173, 73}},
      {WindowControl::Scrolly, {161, 60}}};
  std::map<SkinPicture, std::pair<double, double>> picturePixels = {
      {SkinPicture::mpicTop, {188, 42}},
      {SkinPicture::mpicBody, {188, 52}},
      {SkinPicture::mpicBottom, {188, 48}}};

  TwipRect loadedAt;
  std::function<void()> onShow;
  std::function<void()> onUnload;
  std::vector<std::string> calls;
  // Left and top of each control the layout placed.
  std::map<WindowControl, std::pair<double, double>> placed;
  std::vector<std::pair<SkinPicture, int32_t>> drawn;
  bool inputAllowed = true;
  std::vector<bool> allowInputCalls;
};

}  // namespace orvane::test_support
