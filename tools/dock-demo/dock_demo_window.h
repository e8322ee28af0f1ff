// The dock demo's window: a frame the user can size it by, and a line that
// says how to move it.
#pragma once

#include <QWidget>
#include <functional>

namespace orvane::dockdemo {

class DockDemoWindow : public QWidget {
  Q_OBJECT

 public:
  DockDemoWindow();

  // Called once when the user closes the window, before it goes.
  void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closeHandler_;
};

}  // namespace orvane::dockdemo
