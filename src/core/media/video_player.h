// What the guide asks of its video player: clips opened by path, played,
// paused, rewound, sought and sped up, with every frame number reported.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/basics/twip_rect.h"

namespace orvane {

// A clip that cannot be opened or played; what() names the file.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Receives the player's events on the user-interface thread.
class VideoPlayerListener {
 public:
  virtual ~VideoPlayerListener() = default;
  // Raised for each frame as it is shown, numbers rising by one from the frame
  // reached by Open, Rewind or Seek; no number is skipped or repeated in a row.
  // The frame reached is itself reported once the player shows it (after the
  // call has returned), unless it is the number reported last.
  virtual void FrameChanged(int16_t /*frame*/) {}
  // Raised once when a clip reaches its end with Looping false, after its last
  // frame number.
  virtual void PlaybackEnded() {}
};

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  // Loads the clip stopped at its first frame; nothing plays before Play.
  // Throws MediaError for a missing or unplayable file; the player stays
  // usable for the next Open.
  virtual void Open(const std::string& path) = 0;
  // The clip the first Open will most likely be given, told before it is due:
  // a player that takes a while to start may show what it has of that clip
  // meanwhile. It opens nothing, and by default shows nothing.
  virtual void Cue(const std::string& /*path*/) {}
  // true: the clip starts over at its end and never ends. Turning it off
  // during a pass lets that pass finish and then end.
  virtual void SetLooping(bool looping) = 0;
  virtual bool Looping() const = 0;
  // Plays on from the current frame. At the end of a clip that has ended it
  // does nothing; after a Seek to the last frame it ends the clip.
  virtual void Play() = 0;
  // Holds the current frame.
  virtual void Pause() = 0;
  // Back to the first frame; may leave the player stopped.
  virtual void Rewind() = 0;
  // Frames in the open clip, above 0 once a clip is open.
  virtual int32_t FrameCount() const = 0;
  // Shows that frame; may leave the player stopped.
  virtual void Seek(int16_t frame, bool exact) = 0;
  // Speed in thousandths of normal (1000 is normal); may leave the player stopped.
  // 0 and below hold the current frame: Play does not move it until a
  // positive rate is set.
  virtual void SetRate(int16_t thousandths) = 0;

  // The host's placement in the window, in twips.
  virtual TwipRect Placement() const = 0;
  virtual void SetPlacement(const TwipRect& placement) = 0;

  // Listeners are told in the order they were added; the player does not own them.
  void AddListener(VideoPlayerListener* listener) { listeners_.push_back(listener); }
  void RemoveListener(VideoPlayerListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  }

 protected:
  void NotifyFrameChanged(int16_t frame) {
    for (VideoPlayerListener* listener : std::vector(listeners_)) listener->FrameChanged(frame);
  }
  void NotifyPlaybackEnded() {
    for (VideoPlayerListener* listener : std::vector(listeners_)) listener->PlaybackEnded();
  }

 private:
  std::vector<VideoPlayerListener*> listeners_;
};

}  // namespace orvane
