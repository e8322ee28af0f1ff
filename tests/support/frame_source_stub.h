// A video player reduced to what the scroller and the slider use: a frame
// count, the frames it reports, and a record of the seeks and plays asked of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/media/video_player.h"

namespace orvane::testing {

class FrameSourceStub : public VideoPlayer {
 public:
  struct SeekCall {
    int16_t frame;
    bool exact;
    bool operator==(const SeekCall&) const = default;
  };

  // Reports the frame to every listener, as a shown frame.
  void Show(int16_t frame) { NotifyFrameChanged(frame); }
  // none: FrameCount fails as with no clip open.
  void SetFrameCount(std::optional<int32_t> count) { frameCount_ = count; }

  std::vector<SeekCall> seeks;
  int plays = 0;

  void Open(const std::string&) override {}
  void SetLooping(bool looping) override { looping_ = looping; }
  bool Looping() const override { return looping_; }
  void Play() override { ++plays; }
  void Pause() override {}
  void Rewind() override {}
  int32_t FrameCount() const override {
    if (!frameCount_) throw MediaError("no clip open");
    return *frameCount_;
  }
  void Seek(int16_t frame, bool exact) override { seeks.push_back({frame, exact}); }
  void SetRate(int16_t) override {}
  TwipRect Placement() const override { return placement_; }
  void SetPlacement(const TwipRect& placement) override { placement_ = placement; }

 private:
  std::optional<int32_t> frameCount_;
  bool looping_ = false;
  TwipRect placement_;
};

}  // namespace orvane::testing
