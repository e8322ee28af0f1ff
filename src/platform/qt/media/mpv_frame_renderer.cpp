/*
 * Moves mpv's software drawing off the UI thread. mpv's update callback sets a flag under the
 * mutex and wakes a worker, which draws into a fresh image, makes it opaque and parks it as the
 * one waiting picture. The owner is told only when that slot goes from empty to full, and takes
 * the picture with TakePicture.
 */
#include "platform/qt/media/mpv_frame_renderer.h"

#include <utility>

#include "platform/qt/media/mpv_library.h"

namespace orvane::qt {
namespace {

// mpv leaves the fourth byte of each "rgb0" pixel at 0. Qt takes the picture
// at its word that the byte is opaque, and a Wayland compositor then shows
// the desktop through the video; X11 windows have no alpha, which hid it.
void MakeOpaque(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    uchar* line = picture.scanLine(y);
    for (int x = 0; x < picture.width(); ++x) line[4 * x + 3] = 0xFF;
  }
}

}  // namespace

MpvFrameRenderer::MpvFrameRenderer(const MpvLibrary& library, mpv_render_context* context, QSize size,
                                   PictureWaiting waiting)
    : library_(library), context_(context), size_(size), waiting_(std::move(waiting)) {
  thread_ = std::thread([this] { Run(); });
  library_.renderContextSetUpdateCallback(context_, &MpvFrameRenderer::FrameReady, this);
}

MpvFrameRenderer::~MpvFrameRenderer() {
  // Detached first, so mpv can no longer call FrameReady on an object being destroyed.
  library_.renderContextSetUpdateCallback(context_, nullptr, nullptr);
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void MpvFrameRenderer::FrameReady(void* renderer) {
  auto* self = static_cast<MpvFrameRenderer*>(renderer);
  {
    const std::lock_guard lock(self->mutex_);
    // readyAt_ keeps the time of the first announcement since the last draw; later ones before the
    // worker wakes leave it as it is.
    if (!self->frameReady_) self->readyAt_ = std::chrono::steady_clock::now();
    self->frameReady_ = true;
  }
  self->wake_.notify_one();
}

void MpvFrameRenderer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return frameReady_ || stopping_; });
    if (stopping_) return;
    // Cleared before drawing, so an announcement made during the draw brings one more round.
    frameReady_ = false;
    const std::chrono::steady_clock::time_point ready = readyAt_;
    lock.unlock();
    DrawFrame(ready);
    lock.lock();
  }
}

void MpvFrameRenderer::DrawFrame(std::chrono::steady_clock::time_point ready) {
  // mpv may wake the worker without a new frame; only a set frame bit is worth drawing.
  if ((library_.renderContextUpdate(context_) & MPV_RENDER_UPDATE_FRAME) == 0) return;
  QImage picture(size_, QImage::Format_RGBX8888);
  int size[2] = {size_.width(), size_.height()};
  size_t stride = static_cast<size_t>(picture.bytesPerLine());
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_SW_SIZE, size},
      {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
      {MPV_RENDER_PARAM_SW_STRIDE, &stride},
      {MPV_RENDER_PARAM_SW_POINTER, picture.bits()},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  library_.renderContextRender(context_, params);
  MakeOpaque(picture);
  bool alreadyWaiting = false;
  {
    const std::lock_guard lock(mutex_);
    alreadyWaiting = waitingPicture_.has_value();
    waitingPicture_ = Picture{std::move(picture), ready};
  }
  // Outside the lock, and only when the slot was empty: a picture still waiting already has its
  // call made.
  if (!alreadyWaiting) waiting_();
}

std::optional<MpvFrameRenderer::Picture> MpvFrameRenderer::TakePicture() {
  const std::lock_guard lock(mutex_);
  return std::exchange(waitingPicture_, std::nullopt);
}

}  // namespace orvane::qt
