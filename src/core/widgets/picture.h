// A picture that the platform draws (a button's face, a skin part). The core
// only hands pictures from one place to another and never looks inside.
#pragma once

#include <memory>

namespace orvane {

class Picture {
 public:
  virtual ~Picture() = default;
};

// Pictures are shared: assigning one to a button keeps it alive there.
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace orvane
