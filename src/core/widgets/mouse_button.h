// The pointer's buttons, as the platform reports them to the core.
#pragma once

namespace orvane {

enum class MouseButton { Left, Right, Middle };

}  // namespace orvane
