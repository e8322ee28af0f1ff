// An Xvfb of the test's own, with no window manager: the test plays the
// window manager's part by setting the root window's properties itself.
#pragma once

#include <xcb/xcb.h>

#include <QProcess>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::testing {

class PrivateXServer {
 public:
  PrivateXServer() {
    // Xvfb picks a free display and writes its number to the descriptor.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(10000)) {
      number += server_.readAllStandardOutput();
    }
    connection_ = xcb_connect((":" + number.trimmed().toStdString()).c_str(), nullptr);
  }
  ~PrivateXServer() {
    xcb_disconnect(connection_);
    server_.terminate();
    server_.waitForFinished(5000);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool Running() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

  // An unmapped top-level window.
  xcb_window_t NewWindow() {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, Root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(connection_);
    return window;
  }

 private:
  QProcess server_;
  xcb_connection_t* connection_ = nullptr;
};

}  // namespace orvane::testing
