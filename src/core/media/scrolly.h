// The commentary scroller: the spoken text of the playing clip, scrolled
// upwards in step with the video so that the line being spoken sits at a fixed
// reading height.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/basics/one_based_list.h"
#include "core/basics/timer.h"
#include "core/media/commentary_surface.h"
#include "core/media/speech_file.h"
#include "core/media/video_player.h"

namespace orvane {

class Scrolly : public VideoPlayerListener {
 public:
  // The top of the current line, in pixels from the top of the control, at
  // the line's own frame.
  static constexpr int32_t kReadingTop = 30;
  static constexpr int32_t kLineHeight = 16;
  // The control's width in pixels, that of its background picture.
  static constexpr int32_t kWidth = 161;
  // Letters keep this far from both sides, clear of the frame and of the
  // 3-pixel marker of the current line; a line wider than kTextWidth is cut.
  static constexpr int32_t kTextMargin = 6;
  static constexpr int32_t kTextWidth = kWidth - 2 * kTextMargin;
  static constexpr std::chrono::milliseconds kRedrawInterval{20};

  // The surface and the timer must outlive the scroller; the timer ticks
  // are the scroller's redraws.
  Scrolly(CommentarySurface& surface, Timer& timer);
  ~Scrolly() override;
  Scrolly(const Scrolly&) = delete;
  Scrolly& operator=(const Scrolly&) = delete;

  // Loads a speech file and renders its text: the current line becomes 1. A
  // file that cannot be read or holds a line without a colon leaves no lines
  // (Start and Position then do nothing, every redraw is abandoned) and keeps
  // the earlier file's resources; nothing is reported.
  void SpeechFile(const std::string& strSpeechFile);
  // The player whose FrameChanged the scroller follows; the scroller never
  // calls it. nullptr stops following. The player must outlive the scroller
  // or be replaced first.
  void Video(VideoPlayer* vid);
  // Redraws every 20 ms from now on; does nothing while there are no lines.
  void Start();
  void Finish();
  // Back to line 1 at the clip's first frame, and redraws at once.
  void Reset();
  // Jumps to a frame: the line current at that frame becomes current (the
  // last but one beyond the last line's frame) and the scroller redraws.
  void Position(int32_t lFrameNum);
  // The window system asks for the control's picture again. When stopped on
  // the last line, steps back one line so that there is a line to scroll
  // towards, then redraws.
  void Repaint();

  // Only stores the frame; the timer draws.
  void FrameChanged(int16_t frame) override;

  int32_t CurrentLine() const { return currentLine_; }
  int32_t CurrentFrameForTest() const { return currentFrame_; }
  bool Running() const { return running_; }
  bool HasLinesForTest() const { return lines_.has_value(); }

 private:
  // Draws line i at the reading height and moves it up as the frame goes
  // towards line i+1's; abandoned quietly, changing nothing, when there is no
  // line i+1 or the two lines share a frame.
  void Redraw();
  void ReleaseResources();

  CommentarySurface& surface_;
  Timer& timer_;
  VideoPlayer* video_ = nullptr;
  std::optional<OneBasedList<ScriptLine>> lines_;
  int32_t currentLine_ = 1;
  int32_t currentFrame_ = 0;
  bool running_ = false;
  bool resourcesExist_ = false;
};

}  // namespace orvane
