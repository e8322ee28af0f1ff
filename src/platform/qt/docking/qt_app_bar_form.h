// A QWidget window as the form that a bar docks.
#pragma once

#include "core/docking/app_bar_form.h"

class QWidget;

namespace orvane {
class WindowApi;
}

namespace orvane::qt {

class QtAppBarForm : public AppBarForm {
 public:
  // window must be a top-level widget of windows, which places its outer
  // rectangle; twips follow windows' screen factors.
  QtAppBarForm(QWidget& window, WindowApi& windows) : window_(window), windows_(windows) {}

  WindowHandle Handle() override;
  std::string Caption() override;
  TwipRect Placement() override;
  void SetPlacement(const TwipRect& placement) override;

 private:
  QWidget& window_;
  WindowApi& windows_;
};

}  // namespace orvane::qt
