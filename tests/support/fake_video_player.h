// An ideal video player on a manual clock for core tests: frames move only
// when the test advances them, with the event rules of the real player.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/media/video_player.h"

namespace orvane::test_support {

class FakeVideoPlayer : public VideoPlayer {
 public:
  static constexpr double kFramesPerSecond = 15;

  // Open accepts this path from now on; any other path throws MediaError.
  void AddClip(const std::string& path, int32_t frameCount);
  // Open throws MediaError for this path from now on.
  void RemoveClip(const std::string& path) { clips_.erase(path); }

  // The clock. Each step first reports the frame that Open, Rewind or Seek
  // reached (as the real player does once its seek is done), then, while
  // playing at a positive rate, shows the next frame: the last frame is
  // followed by the first when looping, else by the end. A step lasts one
  // frame at the current speed, or one frame at normal speed while stopped.
  void AdvanceFrames(int32_t steps);
  // Steps until the current pass has shown its last frame and, with Looping
  // false, the end was reported; does nothing while stopped.
  void AdvanceToEnd();
  double ClockSeconds() const { return clockSeconds_; }

  // Test hook for a frame the code under test did not ask for: jumps to it
  // (kept within the open clip) and steps once, which reports it, as Seek and
  // AdvanceFrames(1) would, but records no seek. Needs an open clip.
  void ShowFrameForTest(int16_t frame);

  // What the player is doing now.
  bool Playing() const { return playing_; }
  int32_t CurrentFrame() const { return current_; }
  int16_t Rate() const { return rate_; }

  // Every call the player received, in order per kind.
  struct CallLog {
    std::vector<std::string> opened;  // failed Opens too
    std::vector<std::string> cued;
    std::vector<bool> looping;
    int play = 0;
    int pause = 0;
    int rewind = 0;
    std::vector<std::pair<int16_t, bool>> seeks;
    std::vector<int16_t> rates;
    std::vector<TwipRect> placements;
  };
  const CallLog& Calls() const { return calls_; }

  void Open(const std::string& path) override;
  void Cue(const std::string& path) override { calls_.cued.push_back(path); }
  void SetLooping(bool looping) override;
  bool Looping() const override { return looping_; }
  void Play() override;
  void Pause() override;
  void Rewind() override;
  int32_t FrameCount() const override { return frameCount_; }
  void Seek(int16_t frame, bool exact) override;
  void SetRate(int16_t thousandths) override;
  TwipRect Placement() const override { return placement_; }
  void SetPlacement(const TwipRect& placement) override;

 private:
  void JumpTo(int32_t frame);
  void Step();
  void Show(int32_t frame);
  bool Moving() const;

  std::map<std::string, int32_t> clips_;
  CallLog calls_;
  int32_t frameCount_ = 0;
  int32_t current_ = 0;
  int32_t lastReported_ = -1;
  bool reportPending_ = false;
  bool playing_ = false;
  bool looping_ = false;
  bool ended_ = false;
  int16_t rate_ = 1000;
  double clockSeconds_ = 0;
  TwipRect placement_;
};

}  // namespace orvane::test_support
