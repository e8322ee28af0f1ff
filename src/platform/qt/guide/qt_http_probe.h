// The HTTP control behind the telephone-line test, on Qt Network.
#pragma once

#include <chrono>

#include "core/guide/http_probe.h"

namespace orvane::qt {

class QtHttpProbe : public HttpProbe {
 public:
  explicit QtHttpProbe(std::chrono::milliseconds timeLimit = kTimeLimit);

  // Sends one GET and follows no redirect: a redirect is an answer too. Only
  // http and https addresses are requested; any other is false. Each call has
  // its own network manager and event loop on the calling thread.
  bool Request(const std::string& address) override;

 private:
  const std::chrono::milliseconds timeLimit_;
};

}  // namespace orvane::qt
