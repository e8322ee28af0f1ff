// Draws mpv's frames on a thread of its own, each as soon as mpv hands it over.
// mpv's video output waits for every frame it hands over to be drawn, and
// mpv's core waits for its video output: drawn on the UI thread, a frame due
// while that thread waits for mpv (opening a clip, setting a property) held
// both up until mpv gave up waiting, 0.2 s later.
#pragma once

#include <QImage>
#include <QSize>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct mpv_render_context;

namespace orvane::qt {

struct MpvLibrary;

class MpvFrameRenderer {
 public:
  // A frame drawn, and when mpv said it was ready (for the trace).
  struct Picture {
    QImage image;
    std::chrono::steady_clock::time_point ready;
  };
  // Called on the renderer's thread when a picture waits to be taken, once
  // until it is: pictures drawn meanwhile replace it, so a busy UI thread
  // takes only the newest.
  using PictureWaiting = std::function<void()>;

  // Draws each frame of the render context at that size. The context must
  // outlive the renderer.
  MpvFrameRenderer(const MpvLibrary& library, mpv_render_context* context, QSize size,
                   PictureWaiting waiting);
  // Stops drawing; waiting is not called again once it returns.
  ~MpvFrameRenderer();
  MpvFrameRenderer(const MpvFrameRenderer&) = delete;
  MpvFrameRenderer& operator=(const MpvFrameRenderer&) = delete;

  // The newest picture drawn, if one waits; any thread.
  std::optional<Picture> TakePicture();

 private:
  static void FrameReady(void* renderer);
  void Run();
  void DrawFrame(std::chrono::steady_clock::time_point ready);

  const MpvLibrary& library_;
  mpv_render_context* context_;
  QSize size_;
  PictureWaiting waiting_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool frameReady_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point readyAt_;
  std::optional<Picture> waitingPicture_;
  std::thread thread_;
};

}  // namespace orvane::qt
