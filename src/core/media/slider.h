// The position slider under the video: its thumb shows how far the clip has
// played, and dragging the thumb or clicking the track jumps the video and the
// commentary to another point. Lamps show whether the clip plays.
#pragma once

#include <cstdint>
#include <functional>

#include "core/media/scrolly.h"
#include "core/media/video_player.h"
#include "core/widgets/mouse_button.h"

namespace orvane {

enum class Lamp { Red, Green };

// Draws the slider; positions in twips, in the control's own coordinates.
class SliderView {
 public:
  virtual ~SliderView() = default;
  virtual void MoveThumb(int32_t left, int32_t top) = 0;
  // Shows that lamp and hides the other.
  virtual void ShowLamp(Lamp lamp) = 0;
};

class Slider : public VideoPlayerListener {
 public:
  // The thumb's left edge at the clip's start and at its end, in pixels.
  static constexpr int32_t kTrackStartPixels = 36;
  static constexpr int32_t kTrackEndPixels = 154;

  // The view must outlive the slider. Sizes are in twips.
  Slider(SliderView& view, double twipsPerPixel, int32_t thumbWidth, int32_t thumbHeight);
  ~Slider() override;
  Slider(const Slider&) = delete;
  Slider& operator=(const Slider&) = delete;

  // The control's height changed: the thumb is centred on it.
  void Resize(int32_t controlHeight);

  // false: the slider neither follows the video nor answers the pointer, and
  // a drag under way ends. Start, Finish and Reset still act.
  void SetEnabled(bool enabled);
  // The player to follow and to seek; reads its frame count, keeping the old
  // one when the player has no clip. nullptr stops following.
  void Video(VideoPlayer* vid);
  // The scroller moved along with every jump; may be nullptr.
  void Commentary(Scrolly* scr);
  // Raised after every move made by the user, with the frame jumped to.
  void SetOnRepositioned(std::function<void(int32_t)> handler);

  // Reads the frame count again; green lamp.
  void Start();
  // Red lamp.
  void Finish();
  // Thumb to the track start.
  void Reset();

  // The pointer, in twips inside the control. The slider tells its thumb from
  // its track itself; while the thumb is held, moves and the release belong
  // to it wherever the pointer is.
  void MouseDown(MouseButton button, double x, double y);
  void MouseMove(double x, double y);
  void MouseUp(MouseButton button);

  // Moves the thumb to the frame unless disabled or dragged.
  void FrameChanged(int16_t frame) override;

  int32_t TrackStart() const { return trackStart_; }
  int32_t TrackEnd() const { return trackEnd_; }
  int32_t ThumbLeft() const { return thumbLeft_; }
  bool Dragging() const { return dragging_; }
  bool PlayingForTest() const { return playing_; }

 private:
  void ReadFrameCount();
  void MoveThumb(int32_t left);
  bool OnThumb(double x, double y) const;
  void Drag(double x);
  void ClickTrack(double x, double y);
  // Seeks the player (as a 16-bit frame), positions the scroller and reports.
  void JumpTo(int32_t seekFrame, int32_t reportedFrame);

  SliderView& view_;
  const int32_t trackStart_;
  const int32_t trackEnd_;
  const int32_t thumbWidth_;
  const int32_t thumbHeight_;
  int32_t thumbLeft_ = 0;
  int32_t thumbTop_ = 0;
  int32_t thumbBottom_ = 0;
  int32_t frameCount_ = 0;
  // 0 until a frame count is known; the pointer is ignored until then.
  double twipsPerFrame_ = 0;
  int32_t grabOffset_ = 0;
  bool thumbHeld_ = false;
  bool dragging_ = false;
  bool playing_ = false;
  bool enabled_ = true;
  VideoPlayer* video_ = nullptr;
  Scrolly* commentary_ = nullptr;
  std::function<void(int32_t)> onRepositioned_;
};

}  // namespace orvane
