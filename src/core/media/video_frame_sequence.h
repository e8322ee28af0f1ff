// Turns what a real player observes (its position in time, finished seeks, a
// looping clip starting over, the clip's end) into the events the guide is
// told: each frame number once and in order, none skipped, the end once.
#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// The speed, as a multiple of normal, that a rate in thousandths asks for.
// None for 0 and below: the player then holds its frame, and Play does not
// move it until a positive rate is set. Small positive rates play at 1/100,
// the slowest a player is asked for.
std::optional<double> PlaybackSpeed(int16_t thousandths);

class VideoFrameSequence {
 public:
  enum class EventKind { FrameChanged, PlaybackEnded };
  struct Event {
    EventKind kind;
    int16_t frame = 0;  // kFrameChanged only
    bool operator==(const Event&) const = default;
  };
  // A seek the player is to make: the frame (inside the clip), the time to
  // seek to (the frame is the first one at or after it), and the ticket that
  // JumpAccepted names.
  struct Jump {
    int16_t frame;
    double seconds;
    uint64_t ticket;
  };

  // A clip was loaded; the player heads for its first frame, which is
  // reported once the player restarts there. False, with no clip open, when
  // the clip cannot be numbered: no frames, no frame rate, or more frames
  // than 16-bit numbers reach.
  [[nodiscard]] bool Open(int64_t frameCount, double framesPerSecond);
  // No clip: nothing is reported until the next Open.
  void Close();
  int32_t FrameCount() const { return frameCount_; }

  // A seek was asked for; the frame is clamped into the clip. Positions are
  // ignored until the player restarts after accepting this very jump, and the
  // frame reached is reported then even if the player lands a frame further.
  Jump JumpTo(int32_t frame);
  // The player has queued the seek with this ticket: restarts from now on are
  // its own, not those of seeks it superseded.
  void JumpAccepted(uint64_t ticket);
  // The player shows a new starting point: the end of an accepted jump, or,
  // with no jump pending, a looping clip starting over (the rest of the pass
  // is reported first).
  void Restarted();
  // The time of the frame on show; numbers not yet reported up to it follow.
  // Positions behind the last one reported are ignored: only restarts go back.
  void PositionChanged(double seconds);
  // Whether the guide wants the clip to play (Play) or not (Pause, a rate
  // that holds the frame). Open clears it.
  void SetPlaying(bool playing);
  // Whether the player sits at the clip's end. At the end while playing, the
  // remaining numbers are reported, then the end: once until the next jump or
  // restart. So a seek to the last frame ends the clip only when it plays.
  void SetAtEnd(bool atEnd);
  // The player paused on its own. While the guide wants it to play, that is
  // the end of the clip: a player that keeps the clip open pauses there, and
  // does not always say it reached the end when the last frame was sought.
  void PlayerPaused();

  // The next event to raise, or none. Pulled one at a time, so that a listener
  // that seeks or opens in its handler stops the rest of a run of numbers.
  std::optional<Event> Next();

 private:
  struct PendingJump {
    int32_t frame;
    uint64_t ticket;
    bool accepted;
  };
  int32_t LastFrame() const { return frameCount_ - 1; }
  std::optional<Event> Frame(int32_t frame);

  int32_t frameCount_ = 0;
  double framesPerSecond_ = 0;
  int32_t last_ = -1;  // last number reported; -1 for none yet
  int32_t goal_ = -1;  // numbers are reported up to this one
  bool wrapPending_ = false;
  bool playing_ = false;
  bool atEnd_ = false;
  bool ended_ = false;
  std::optional<PendingJump> jump_;
  uint64_t nextTicket_ = 1;
};

}  // namespace orvane
