// Records what a video player tells its listeners, in order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/media/video_player.h"

namespace orvane::test_support {

class VideoEventRecorder : public VideoPlayerListener {
 public:
  static constexpr int32_t kEnd = -1;  // stands for PlaybackEnded in events

  void FrameChanged(int16_t frame) override { events.push_back(frame); }
  void PlaybackEnded() override { events.push_back(kEnd); }

  int Ends() const { return static_cast<int>(std::count(events.begin(), events.end(), kEnd)); }
  // The last frame number reported, or kEnd when none was.
  int32_t LastFrame() const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (*it != kEnd) return *it;
    return kEnd;
  }
  // Frame numbers and ends since the given count of events.
  std::vector<int32_t> Since(size_t start) const {
    return {events.begin() + static_cast<std::ptrdiff_t>(std::min(start, events.size())), events.end()};
  }

  std::vector<int32_t> events;  // frame numbers, and kEnd for each end
};

}  // namespace orvane::test_support
