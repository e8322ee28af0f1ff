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
#include <thread>

struct mpv_render_context;

namespace orvane::qt {

struct MpvLibrary;

class MpvFrameRenderer {
 public:
  // A frame drawn, and when mpv said it was ready (for the trace).
  using Drawn = std::function<void(QImage picture, std::chrono::steady_clock::time_point ready)>;

  // Draws each frame of the render context at that size and gives it to
  // drawn, on the renderer's thread. The context must outlive the renderer.
  MpvFrameRenderer(const MpvLibrary& library, mpv_render_context* context, QSize size, Drawn drawn);
  // Stops drawing; drawn is not called again once it returns.
  ~MpvFrameRenderer();
  MpvFrameRenderer(const MpvFrameRenderer&) = delete;
  MpvFrameRenderer& operator=(const MpvFrameRenderer&) = delete;

 private:
  static void FrameReady(void* renderer);
  void Run();
  void DrawFrame(std::chrono::steady_clock::time_point ready);

  const MpvLibrary& library_;
  mpv_render_context* context_;
  QSize size_;
  Drawn drawn_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool frameReady_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point readyAt_;
  std::thread thread_;
};

}  // namespace orvane::qt
