// The text of one menu button's tip: what its section is about and how long
// it runs.
#pragma once

#include <string>

namespace orvane {

struct Tip {
  // May hold line breaks (CR LF).
  std::string Msg;
  // May be empty.
  std::string RunningTime;
  bool operator==(const Tip&) const = default;
};

}  // namespace orvane
