// Start-up trace: when ORVANE_STARTUP_TRACE names a file, each start-up stage
// appends "SECONDS STAGE" to it once, seconds counted from the process's start,
// so that where a slow start goes can be read off one run.
#pragma once

namespace orvane::qt {

// Notes a stage the first time it is reached; later calls do nothing.
void MarkStartup(const char* stage);

// Notes "idle" when the event loop first waits for events.
void MarkStartupWhenIdle();

}  // namespace orvane::qt
