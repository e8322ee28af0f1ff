// The desktop under the shell's bookkeeping: it shows the desk as it stands
// and keeps each bar's place and strip where other windows keep clear of it.
#pragma once

#include "core/docking/dock_space.h"

namespace orvane {

class AppBarDesk {
 public:
  virtual ~AppBarDesk() = default;

  // The desk where bar stands, as the desktop holds it now.
  virtual DeskReading Read(WindowHandle bar) = 0;
  // bar now stands on place (EdgeFloat: it floats; EdgeNone: it is a bar no
  // more) and reserves strut there (depth 0: nothing).
  virtual void Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) = 0;
};

}  // namespace orvane
