// The session the guide starts in, read from its environment, and the Qt
// application started on the platform asked for.
#pragma once

#include <memory>

#include "core/startup/display_session.h"

class QApplication;

namespace orvane::qt {

DisplaySession CurrentDisplaySession();

// Starts Qt on the platform PlatformFor(session) asks for. The programs the
// guide starts later make their own choice again. Null, with NoDisplayText on
// the error output, where there is no display. argc must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplaySession& session);

}  // namespace orvane::qt
