// The HTTP control behind the telephone-line test, on Qt Network's sockets.
#pragma once

#include <chrono>

#include "core/guide/http_probe.h"

namespace orvane::qt {

class QtHttpProbe : public HttpProbe {
 public:
  explicit QtHttpProbe(std::chrono::milliseconds timeLimit = kTimeLimit);

  // Sends one GET and follows no redirect: a redirect is an answer too. The
  // answer is the status line ("HTTP/1.1 404 ..."): nothing after it is read,
  // and no more than a few kilobytes are ever held. Only http and https
  // addresses are requested; any other is false. The time limit covers the
  // whole exchange, the name's lookup included. Each call has its own socket,
  // used by blocking calls on the calling thread.
  bool Request(const std::string& address) override;

 private:
  const std::chrono::milliseconds timeLimit_;
};

}  // namespace orvane::qt
