// Tells Qt's accessibility (AT-SPI on Linux) how the guide's own widgets are
// seen: soft buttons, the commentary, the slider and the tip window.
#pragma once

namespace orvane::qt {

// Once, before the first window is made.
void InstallAccessibleInterfaces();

}  // namespace orvane::qt
