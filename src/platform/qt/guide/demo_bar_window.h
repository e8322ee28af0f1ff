// The main window on the desktop: a narrow tool window that the guide's logic
// fills; closing it runs the guide's unload handler.
#pragma once

#include <QWidget>
#include <functional>

#include "core/guide/demo_bar_view.h"

namespace orvane::qt {

class DemoBarWindow : public QWidget, public DemoBarView {
  Q_OBJECT

 public:
  DemoBarWindow();

  void Load() override;
  void Show() override;

  // Called once when the window unloads, before it is destroyed.
  void SetUnloadHandler(std::function<void()> handler) { unloadHandler_ = std::move(handler); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> unloadHandler_;
  bool unloaded_ = false;
};

}  // namespace orvane::qt
