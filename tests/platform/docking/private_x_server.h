// An Xvfb of the test's own, with no window manager: the test plays the
// window manager's part by setting the root window's properties itself.
#pragma once

#include <xcb/xcb.h>

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test_support {

class PrivateXServer {
 public:
  PrivateXServer() {
    // Xvfb picks a free display and writes its number to the descriptor.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(10000)) {
      number += server_.readAllStandardOutput();
    }
    display_ = ":" + number.trimmed().toStdString();
    connection_ = xcb_connect(display_.c_str(), nullptr);
  }
  ~PrivateXServer() {
    for (xcb_connection_t* other : others_) xcb_disconnect(other);
    xcb_disconnect(connection_);
    server_.terminate();
    server_.waitForFinished(5000);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool Running() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

  // Another client of the server, as a second program would be.
  xcb_connection_t* NewConnection() {
    others_.push_back(xcb_connect(display_.c_str(), nullptr));
    return others_.back();
  }

  // An unmapped top-level window.
  xcb_window_t NewWindow() {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, Root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(connection_);
    return window;
  }

  // Moves and sizes a window, and maps it: with no window manager it shows at once.
  void Show(xcb_window_t window, int32_t left, int32_t top, int32_t width, int32_t height) {
    const uint32_t values[] = {static_cast<uint32_t>(left), static_cast<uint32_t>(top),
                               static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    xcb_configure_window(connection_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_map_window(connection_, window);
    Sync(connection_);
  }

  // Returns once the server has carried out every request sent on connection.
  static void Sync(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }

 private:
  QProcess server_;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  std::vector<xcb_connection_t*> others_;
};

}  // namespace orvane::test_support
