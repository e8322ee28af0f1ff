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

// What a button with this tip says of itself to a screen reader: the message,
// then the running time on a line of its own; lines end with LF.
std::string TipDescription(const Tip& tip);

}  // namespace orvane
