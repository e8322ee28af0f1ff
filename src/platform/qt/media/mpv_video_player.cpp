// libmpv behind the VideoPlayer port. mpv calls back on its own threads; the
// callbacks only post a call to the UI thread, where all the work is done.
#include "platform/qt/media/mpv_video_player.h"

#include <QMetaObject>
#include <QRect>
#include <charconv>
#include <chrono>
#include <clocale>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/basics/text_file.h"
#include "core/media/audio_outputs.h"
#include "platform/qt/basics/startup_trace.h"
#include "platform/qt/basics/twips.h"
#include "platform/qt/media/mpv_library.h"

namespace orvane::qt {
namespace {

// What the observed properties are known by in their change events.
enum PropertyId : uint64_t { TimePositionProperty = 1, EndReachedProperty = 2, PausedProperty = 3 };

constexpr std::chrono::seconds kOpenTimeout{10};

// Always a path, so that a name is never taken for a URL or an option.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  return std::filesystem::absolute(path, error).string();
}

// Whether the machine has a sound card that can play: without one the sound
// library would only fill the console with its complaints.
bool HasSoundCard() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  return false;
}

}  // namespace

MpvVideoPlayer::MpvVideoPlayer(VideoWidget* view, double twipsPerPixel, const QString& firstPictureFile)
    : view_(view), twipsPerPixel_(twipsPerPixel) {
  picture_.fill(Qt::black);
  if (!firstPictureFile.isEmpty()) firstPictures_.emplace(firstPictureFile, picture_.size());
}

void MpvVideoPlayer::Start() {
  if (mpv_ != nullptr) return;
  library_ = &MpvLibrary::Get();
  // libmpv refuses to start unless numbers are written the C way.
  std::setlocale(LC_NUMERIC, "C");
  mpv_handle* handle = library_->create();
  if (handle == nullptr) throw std::runtime_error("libmpv could not be started");
  const std::string audioOutputs = PlayerAudioOutputs(HasSoundCard());
  const std::pair<const char*, const char*> options[] = {
      {"vo", "libmpv"},
      {"ao", audioOutputs.c_str()},
      {"audio-fallback-to-null", "yes"},
      {"audio-pitch-correction", "yes"},
      {"audio-client-name", "ORVANE Guide"},
      // Stay on the last frame at the end, so the slider can still seek.
      {"keep-open", "yes"},
      {"idle", "yes"},
      {"pause", "yes"},
      {"hr-seek", "yes"},
      {"hwdec", "no"},
      // Each frame is handed over when its time has come rather than 50 ms
      // early, so its picture and its number come on time, together.
      {"video-timing-offset", "0"},
      // AVI keeps a held frame as an empty chunk, which the demuxer drops, so
      // mpv would show nothing new until the next stored frame. fps puts each
      // held frame back as a copy of the one before: every frame is then
      // shown, timed and numbered by mpv, and a seek into a run of held frames
      // shows the held picture. fps ends the stream at its last frame's time,
      // which would drop that frame: two copies added at the end carry it on.
      // One graph on one thread: these filters have no work to share.
      {"vf", "lavfi=[tpad=stop=2:stop_mode=clone,fps=source_fps]:o=[threads=1]"},
      // One decoder thread is plenty for 160 x 120 pictures, and cheaper.
      {"vd-lavc-threads", "1"},
      // None of mpv's own scripts: each would start Lua on a thread of its own.
      {"load-stats-overlay", "no"},
      {"load-osd-console", "no"},
      {"load-auto-profiles", "no"},
      // Nothing from the user's mpv set-up, the network or the clip's folder.
      {"config", "no"},
      {"load-scripts", "no"},
      {"ytdl", "no"},
      {"input-default-bindings", "no"},
      {"input-vo-keyboard", "no"},
      {"sub-auto", "no"},
      {"audio-file-auto", "no"},
      {"osd-level", "0"},
  };
  for (const auto& [name, value] : options) library_->setOptionString(handle, name, value);
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  if (library_->initialize(handle) < 0 || library_->renderContextCreate(&renderer_, handle, params) < 0) {
    library_->terminateDestroy(handle);
    throw std::runtime_error("libmpv could not be initialised with its software renderer");
  }
  mpv_ = handle;
  library_->observeProperty(mpv_, TimePositionProperty, "time-pos", MPV_FORMAT_DOUBLE);
  library_->observeProperty(mpv_, EndReachedProperty, "eof-reached", MPV_FORMAT_FLAG);
  library_->observeProperty(mpv_, PausedProperty, "pause", MPV_FORMAT_FLAG);
  frames_ = std::make_unique<MpvFrameRenderer>(*library_, renderer_, picture_.size(), [this] {
    QMetaObject::invokeMethod(this, [this] { ShowDrawnFrame(); }, Qt::QueuedConnection);
  });
  library_->setWakeupCallback(mpv_, &MpvVideoPlayer::WakeUp, this);
  // What was set before mpv ran.
  SetLooping(looping_);
  SetRate(rate_);
}

MpvVideoPlayer::~MpvVideoPlayer() {
  if (mpv_ == nullptr) return;
  library_->setWakeupCallback(mpv_, nullptr, nullptr);
  frames_.reset();
  library_->renderContextFree(renderer_);
  library_->terminateDestroy(mpv_);
}

void MpvVideoPlayer::Cue(const std::string& path) {
  if (mpv_ != nullptr || !firstPictures_) return;
  const std::string absolute = AbsolutePath(path);
  std::optional<QImage> kept = firstPictures_->Find(absolute);
  if (!kept) return;
  picture_ = std::move(*kept);
  ShowPicture();
  cued_ = absolute;
}

void MpvVideoPlayer::Open(const std::string& path) {
  MarkPlayerStage("open");
  firstPictureDue_.reset();
  const std::string absolute = AbsolutePath(path);
  const bool starting = mpv_ == nullptr;
  const bool pictureKept = starting && cued_ == absolute;
  // Another clip's picture stands in for none.
  if (cued_ && !pictureKept) ShowBlack();
  cued_.reset();
  try {
    Start();
    sequence_.Close();
    SetFlag("pause", true);
    // A pipe or a device could keep the player waiting on data that never
    // comes, the window frozen meanwhile: only a plain file is a clip.
    if (const std::optional<std::string> why = WhyNotAPlainFile(absolute)) Fail(path, *why);
    // The first two clips mpv loads each take memory it never used before,
    // which costs it up to a tenth of a second on a busy machine; from the
    // third on it reuses that memory. Loading the first clip twice keeps that
    // cost off the first click, which would otherwise wait for it.
    if (starting) Load(path, absolute);
    Load(path, absolute);
  } catch (...) {
    // No clip is open, so none of its pictures stays.
    if (pictureKept) ShowBlack();
    throw;
  }
  MarkStartup("first clip opened");
  if (starting && !pictureKept && firstPictures_) firstPictureDue_ = absolute;
}

void MpvVideoPlayer::Load(const std::string& path, const std::string& absolute) {
  Command({"loadfile", absolute.c_str(), "replace"});
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kOpenTimeout;
  int64_t entry = -1;
  for (;;) {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) Fail(path, "it took too long to open");
    const mpv_event* event = library_->waitEvent(mpv_, left);
    if (event->event_id == MPV_EVENT_START_FILE) {
      entry = static_cast<const mpv_event_start_file*>(event->data)->playlist_entry_id;
    } else if (event->event_id == MPV_EVENT_END_FILE) {
      const auto* end = static_cast<const mpv_event_end_file*>(event->data);
      if (end->playlist_entry_id != entry) continue;  // the clip it replaced
      Fail(path, end->reason == MPV_END_FILE_REASON_ERROR ? library_->errorString(end->error)
                                                          : "it is not a single clip");
    } else if (event->event_id == MPV_EVENT_FILE_LOADED) {
      loadedAt_ = std::chrono::steady_clock::now();
      MarkPlayerStage("file loaded");
      break;
    }
  }
  int64_t frameCount = 0;
  double framesPerSecond = 0;
  library_->getProperty(mpv_, "estimated-frame-count", MPV_FORMAT_INT64, &frameCount);
  library_->getProperty(mpv_, "container-fps", MPV_FORMAT_DOUBLE, &framesPerSecond);
  if (!sequence_.Open(frameCount, framesPerSecond)) Fail(path, "it has no video that can be numbered in frames");
}

void MpvVideoPlayer::Fail(const std::string& path, const std::string& reason) {
  Command({"stop"});
  throw MediaError("Cannot play the clip \"" + path + "\": " + reason);
}

void MpvVideoPlayer::SetLooping(bool looping) {
  looping_ = looping;
  if (mpv_ == nullptr) return;
  library_->setPropertyString(mpv_, "loop-file", looping ? "inf" : "no");
}

void MpvVideoPlayer::Play() {
  if (FrameCount() == 0 || !PlaybackSpeed(rate_)) return;
  MarkPlayerStage("play");
  firstPictureDue_.reset();
  sequence_.SetPlaying(true);
  SetFlag("pause", false);
  // At the end mpv stays put and says nothing: the end is raised from here.
  WakeUp(this);
}

void MpvVideoPlayer::Pause() {
  sequence_.SetPlaying(false);
  if (mpv_ != nullptr) SetFlag("pause", true);
}

void MpvVideoPlayer::Rewind() { JumpTo(0, "absolute+exact"); }

void MpvVideoPlayer::Seek(int16_t frame, bool exact) {
  JumpTo(frame, exact ? "absolute+exact" : "absolute+keyframes");
}

void MpvVideoPlayer::JumpTo(int32_t frame, const char* flags) {
  if (FrameCount() == 0) return;
  firstPictureDue_.reset();
  const VideoFrameSequence::Jump jump = sequence_.JumpTo(frame);
  char seconds[32] = {};
  std::to_chars(seconds, seconds + sizeof seconds - 1, jump.seconds);
  const char* words[] = {"seek", seconds, flags, nullptr};
  library_->commandAsync(mpv_, jump.ticket, words);
}

void MpvVideoPlayer::SetRate(int16_t thousandths) {
  rate_ = thousandths;
  if (std::optional<double> speed = PlaybackSpeed(thousandths)) {
    if (mpv_ != nullptr) library_->setProperty(mpv_, "speed", MPV_FORMAT_DOUBLE, &*speed);
  } else {
    Pause();
  }
}

void MpvVideoPlayer::SetPlacement(const TwipRect& placement) {
  placement_ = placement;
  if (view_.isNull()) return;
  const auto pixels = [this](double twips) { return PixelsFromTwips(twips, twipsPerPixel_); };
  view_->setGeometry(QRect(pixels(placement.Left), pixels(placement.Top), pixels(placement.Width),
                           pixels(placement.Height)));
}

void MpvVideoPlayer::WakeUp(void* player) {
  auto* self = static_cast<MpvVideoPlayer*>(player);
  if (self->eventsPosted_.exchange(true)) return;
  QMetaObject::invokeMethod(self, [self] { self->HandleEvents(); }, Qt::QueuedConnection);
}

void MpvVideoPlayer::HandleEvents() {
  eventsPosted_ = false;
  for (const mpv_event* event = library_->waitEvent(mpv_, 0); event->event_id != MPV_EVENT_NONE;
       event = library_->waitEvent(mpv_, 0)) {
    HandleEvent(*event);
  }
  // Only after the queue is empty: a listener may Open, which reads the queue.
  RaiseEvents();
}

void MpvVideoPlayer::HandleEvent(const mpv_event& event) {
  if (event.event_id == MPV_EVENT_PLAYBACK_RESTART) {
    sequence_.Restarted();
  } else if (event.event_id == MPV_EVENT_COMMAND_REPLY) {
    sequence_.JumpAccepted(event.reply_userdata);
  } else if (event.event_id == MPV_EVENT_PROPERTY_CHANGE) {
    const auto* property = static_cast<const mpv_event_property*>(event.data);
    if (property->format == MPV_FORMAT_NONE) return;  // no clip loaded
    if (event.reply_userdata == TimePositionProperty) sequence_.PositionChanged(*static_cast<double*>(property->data));
    if (event.reply_userdata == EndReachedProperty) sequence_.SetAtEnd(*static_cast<int*>(property->data) != 0);
    if (event.reply_userdata == PausedProperty && *static_cast<int*>(property->data) != 0) sequence_.PlayerPaused();
  }
}

void MpvVideoPlayer::RaiseEvents() {
  while (const std::optional<VideoFrameSequence::Event> event = sequence_.Next()) {
    switch (event->kind) {
      case VideoFrameSequence::EventKind::FrameChanged:
        NotifyFrameChanged(event->frame);
        break;
      case VideoFrameSequence::EventKind::PlaybackEnded:
        NotifyPlaybackEnded();
        break;
    }
  }
}

void MpvVideoPlayer::ShowDrawnFrame() {
  std::optional<MpvFrameRenderer::Picture> drawn = frames_->TakePicture();
  // mpv draws the paused frame again when a clip replaces it: nothing new to show.
  if (!drawn || drawn->image == picture_) return;
  // Frames handed over before the clip loaded were the clip before's.
  if (drawn->ready >= loadedAt_) {
    MarkPlayerStage("first frame handed over", drawn->ready);
    MarkPlayerStage("first frame drawn");
  }
  picture_ = std::move(drawn->image);
  ShowPicture();
  if (firstPictureDue_) {
    firstPictures_->Remember(*firstPictureDue_, picture_);
    firstPictureDue_.reset();
  }
}

void MpvVideoPlayer::ShowPicture() {
  if (!view_.isNull()) view_->ShowFrame(picture_);
}

void MpvVideoPlayer::ShowBlack() {
  picture_.fill(Qt::black);
  ShowPicture();
}

void MpvVideoPlayer::Command(std::initializer_list<const char*> words) {
  std::vector<const char*> command(words);
  command.push_back(nullptr);
  library_->command(mpv_, command.data());
}

void MpvVideoPlayer::SetFlag(const char* name, bool value) {
  int flag = value ? 1 : 0;
  library_->setProperty(mpv_, name, MPV_FORMAT_FLAG, &flag);
}

}  // namespace orvane::qt
