// The state of the clip playback, the transport and the guided steps.
#pragma once

#include <cstdint>

namespace orvane {

// The test runs, each behind the looping test clip: the modem after the
// hardware clip, the second pass after a modem was found, the dial-up
// entries and the line after "don't know", and all of them on request.
enum class TestRun : int32_t { None, Hardware, FoundModem, IspDontKnow, MoreTests };

// Clip playback, the transport and the guided steps.
struct PlaybackState {
  // From play until pause or the clip's end.
  bool IsPlaying = false;
  // From the first clip start until a section ends; the transport refuses before.
  bool SectionActive = false;
  // From the start of a test run until its tests finish; the test clip loops meanwhile.
  bool TestRunning = false;
  // The close button has started the credits.
  bool ClosingCredits = false;
  // The frame of the next flash cue of the playing clip.
  int32_t NextCueFrame = 0;
  // Speed in thousandths of normal.
  int32_t PlaybackRate = 1000;
  // The test run that the queued or playing test clip belongs to.
  TestRun GuideState = TestRun::None;
};

}  // namespace orvane
