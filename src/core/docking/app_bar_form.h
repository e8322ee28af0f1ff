// The form that a bar docks: its window, its caption and its placement in twips.
#pragma once

#include <string>

#include "core/docking/app_bar_types.h"

namespace orvane {

// The form's outer rectangle in twips, as the form's own Left, Top, Width and Height.
struct FormPlacement {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool operator==(const FormPlacement&) const = default;
};

class AppBarForm {
 public:
  virtual ~AppBarForm() = default;
  virtual WindowHandle Handle() = 0;
  virtual std::string Caption() = 0;
  virtual FormPlacement Placement() = 0;
  // Moves and sizes the window at once.
  virtual void SetPlacement(const FormPlacement& placement) = 0;
};

}  // namespace orvane
