// A slider view that keeps where the slider last put its thumb and which lamp shows.
#pragma once

#include <cstdint>

#include "core/media/slider.h"

namespace orvane::test_support {

class RecordingSliderView : public SliderView {
 public:
  void MoveThumb(int32_t l, int32_t t) override {
    left = l;
    top = t;
  }
  void ShowLamp(Lamp l) override { lamp = l; }
  int32_t left = -1, top = -1;
  Lamp lamp = Lamp::Green;
};

}  // namespace orvane::test_support
