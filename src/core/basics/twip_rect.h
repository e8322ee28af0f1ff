// Placements and sizes in twips, the unit the guide's windows and controls
// are laid out in.
#pragma once

namespace orvane {

// A window's or control's placement in twips; centred positions keep their fractions.
struct TwipRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct TwipSize {
  double Width = 0;
  double Height = 0;
  bool operator==(const TwipSize&) const = default;
};

}  // namespace orvane
