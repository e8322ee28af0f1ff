#include "platform/qt/startup/x_server_check.h"

#include <xcb/xcb.h>

#include <future>
#include <thread>

#include "core/startup/display_session.h"

namespace orvane::qt {

bool XServerOpens(const std::string& name) {
  // xcb_connect waits for the server's greeting without a time limit, so it
  // runs on a thread the check can stop waiting for.
  std::packaged_task<bool()> open([name] {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
  });
  std::future<bool> opened = open.get_future();
  std::thread(std::move(open)).detach();
  return opened.wait_for(kXServerAnswerTime) == std::future_status::ready && opened.get();
}

}  // namespace orvane::qt
