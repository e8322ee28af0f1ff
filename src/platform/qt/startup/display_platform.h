// The session the guide starts in, read from its environment, and the Qt
// application started on the platform asked for.
#pragma once

#include <memory>

#include "core/startup/display_session.h"

class QApplication;

namespace orvane::qt {

// Asks the compositor, and the X server where the choice depends on it, each
// for a bounded time; argv is the command line Qt will read "-display" from.
DisplaySession CurrentDisplaySession(int argc, char** argv);

// Starts Qt on the platform PlatformFor(session) asks for. The programs the
// guide starts later make their own choice again. Null, with NoDisplayText on
// the error output, where there is no display. argc must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplaySession& session);

}  // namespace orvane::qt
