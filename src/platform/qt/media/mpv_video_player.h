// The guide's video player on libmpv: decoding, sound and timing by mpv, the
// picture drawn by mpv's software renderer into a 160 x 120 image that a
// VideoWidget shows, and every frame number reported on the UI thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/media/video_frame_sequence.h"
#include "core/media/video_player.h"
#include "platform/qt/media/first_picture_cache.h"
#include "platform/qt/media/mpv_frame_renderer.h"
#include "platform/qt/media/video_widget.h"

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

namespace orvane::qt {

struct MpvLibrary;

class MpvVideoPlayer : public QObject, public VideoPlayer {
  Q_OBJECT

 public:
  static constexpr int kPictureWidth = 160;
  static constexpr int kPictureHeight = 120;

  // view: where the frames are shown and what the placement moves (none for
  // a player that is only heard, as in the benchmark); it may be destroyed
  // before the player. twipsPerPixel converts the placement to the view's
  // geometry. Sound goes to the desktop's default output, and to nowhere,
  // without an error, on a machine with no audio device. Must be created on
  // the UI thread, after QApplication. libmpv is not touched before the first
  // Open, which waits for it to load (MpvLibrary). firstPictureFile: where the
  // first picture of the clip that starts the player is kept between runs, to
  // be shown while libmpv loads the next time that clip starts it (none: not
  // kept; see FirstPictureCache).
  explicit MpvVideoPlayer(VideoWidget* view = nullptr, double twipsPerPixel = 15,
                          const QString& firstPictureFile = {});
  ~MpvVideoPlayer() override;
  MpvVideoPlayer(const MpvVideoPlayer&) = delete;
  MpvVideoPlayer& operator=(const MpvVideoPlayer&) = delete;

  // Waits for the clip's header (milliseconds for a local file): the one call
  // that waits, since FrameCount and errors are due when it returns. Throws
  // std::runtime_error when libmpv cannot be loaded or started. A path
  // that is no plain file (a pipe, a device, a folder) fails at once. A
  // failed Open leaves no clip open: the other calls then do nothing.
  void Open(const std::string& path) override;
  // Before the player has started: shows the first picture kept for the clip
  // from an earlier run, if any, until Open draws its own.
  void Cue(const std::string& path) override;
  void SetLooping(bool looping) override;
  bool Looping() const override { return looping_; }
  void Play() override;
  void Pause() override;
  void Rewind() override;
  int32_t FrameCount() const override { return sequence_.FrameCount(); }
  // Frames outside the clip are clamped into it. exact false seeks to the
  // nearest key frame, but the frame asked for is the one reported.
  void Seek(int16_t frame, bool exact) override;
  // 0 and below hold the frame: Play does nothing until a positive rate is
  // set. Other rates change the speed with the sound's pitch kept.
  void SetRate(int16_t thousandths) override;
  TwipRect Placement() const override { return placement_; }
  void SetPlacement(const TwipRect& placement) override;

  // The last picture drawn.
  const QImage& Picture() const { return picture_; }

 private:
  static void WakeUp(void* player);
  void HandleEvents();
  void HandleEvent(const mpv_event& event);
  void RaiseEvents();
  // Shows the newest picture the renderer drew, if it is new.
  void ShowDrawnFrame();
  void ShowPicture();
  void ShowBlack();
  void JumpTo(int32_t frame, const char* flags);
  // Loads libmpv and starts mpv, once.
  void Start();
  // Loads the clip at that absolute path in place of any other, waiting for
  // its header. Errors name the path as the guide gave it.
  void Load(const std::string& path, const std::string& absolute);
  void Command(std::initializer_list<const char*> words);
  void SetFlag(const char* name, bool value);
  // Unloads whatever mpv holds and throws the MediaError naming the path.
  [[noreturn]] void Fail(const std::string& path, const std::string& reason);

  const MpvLibrary* library_ = nullptr;
  mpv_handle* mpv_ = nullptr;
  mpv_render_context* renderer_ = nullptr;
  std::unique_ptr<MpvFrameRenderer> frames_;
  std::atomic<bool> eventsPosted_{false};
  // When the open clip loaded, for the trace.
  std::chrono::steady_clock::time_point loadedAt_;
  VideoFrameSequence sequence_;
  QImage picture_{kPictureWidth, kPictureHeight, QImage::Format_RGBX8888};
  QPointer<VideoWidget> view_;
  std::optional<FirstPictureCache> firstPictures_;
  // The clip whose kept first picture is shown, until the first Open.
  std::optional<std::string> cued_;
  // The clip whose first picture is kept when it is drawn: the clip that
  // started the player, as long as nothing has moved it since it opened.
  std::optional<std::string> firstPictureDue_;
  double twipsPerPixel_;
  TwipRect placement_;
  bool looping_ = false;
  int16_t rate_ = 1000;
};

}  // namespace orvane::qt
