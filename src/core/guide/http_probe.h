// The HTTP control behind the telephone-line test: does a request to an
// address come back.
#pragma once

#include <chrono>
#include <string>

namespace orvane {

class HttpProbe {
 public:
  // No request waits longer: a dead route must never hold the guide.
  static constexpr std::chrono::seconds kTimeLimit{30};

  virtual ~HttpProbe() = default;
  // Requests the address and waits for the answer: true for an HTTP status
  // line of any status, whatever follows it; false for a request that is refused, cannot be
  // resolved, is reset, has no answer within kTimeLimit, or meets any other
  // error. Never throws. Safe to call from a thread other than the
  // user-interface thread, one call at a time.
  virtual bool Request(const std::string& address) = 0;
};

}  // namespace orvane
