// The guided steps' state; the clip playback's own is Playback (playback.h).
#pragma once

#include <cstdint>

namespace orvane {

// The test runs, each behind the looping test clip: the modem after the
// hardware clip, the second pass after a modem was found, the dial-up
// entries and the line after "don't know", and all of them on request.
enum class TestRun : int32_t { None, Hardware, FoundModem, IspDontKnow, MoreTests };

struct StepsState {
  // From the start of a test run until its tests finish; the test clip loops meanwhile.
  bool TestRunning = false;
  // The close button has started the credits.
  bool ClosingCredits = false;
  // The test run that the queued or playing test clip belongs to.
  TestRun GuideState = TestRun::None;
};

}  // namespace orvane
