// The main window as the guide's logic sees it: created, shown and closed.
#pragma once

namespace orvane {

class DemoBarView {
 public:
  virtual ~DemoBarView() = default;
  // Creates the window, hidden; its load handler runs next.
  virtual void Load() = 0;
  // Shows the window, not modal.
  virtual void Show() = 0;
};

}  // namespace orvane
