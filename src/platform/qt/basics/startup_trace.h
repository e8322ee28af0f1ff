// Start-up trace: when ORVANE_STARTUP_TRACE names a file, each start-up stage
// appends "SECONDS STAGE" to it once, seconds counted from the process's start,
// so that where a slow start goes can be read off one run. A click goes on
// the same way: it starts a round in which the player's stages, from opening
// a clip to its first picture on the screen, are each noted once again.
#pragma once

#include <chrono>

namespace orvane::qt {

// Notes a stage the first time it is reached; later calls do nothing.
void MarkStartup(const char* stage);

// Notes "idle" when the event loop first waits for events.
void MarkStartupWhenIdle();

// Notes "click" and starts a round of player stages.
void MarkClick();

// Notes a stage of the player the first time it is reached in a round; the
// start-up, before any click, is the first round.
void MarkPlayerStage(const char* stage);
// The same for a stage reached earlier, at that time, seen by another thread.
void MarkPlayerStage(const char* stage, std::chrono::steady_clock::time_point reached);
// The same, once the round has reached the earlier stage.
void MarkPlayerStageAfter(const char* stage, const char* earlier);

}  // namespace orvane::qt
