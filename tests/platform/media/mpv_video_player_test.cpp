// The player contract against libmpv on clips made here with ffmpeg, and what
// only the real player has: its picture and its widget's geometry.
#include "platform/qt/media/mpv_video_player.h"

#include <sys/stat.h>

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/media/video_player_contract.h"

namespace orvane::qt {
namespace {

using ::orvane::test_support::VideoEventRecorder;

// Without a runtime folder of the session, libpulse links one from the home
// folder: the tests give it a temporary one, before any thread starts.
const bool kPulseRuntimeOutsideHome = [] {
  static QTemporaryDir folder;
  return qputenv("PULSE_RUNTIME_PATH", folder.path().toLocal8Bit());
}();

// How a clip's pictures and sound are coded, as ffmpeg names the encoders and
// pixel formats (none: the encoder's own choice).
struct Codecs {
  const char* video;
  const char* pixels;
  const char* audio;
};
// As the sample CD makes its clips: MPEG-4 Part 2 video, mono MP3 sound.
constexpr Codecs kSampleCd{"mpeg4", nullptr, "libmp3lame"};
// As CDs of the 1990s made them, with 8-bit PCM or ADPCM sound; Video 1 is
// 16-bit RGB, raw video 24-bit or paletted.
constexpr Codecs kOldCodecs[] = {
    {"cinepak", nullptr, "pcm_u8"},    {"msvideo1", nullptr, "adpcm_ms"}, {"mjpeg", nullptr, "pcm_u8"},
    {"rawvideo", nullptr, "adpcm_ms"}, {"rawvideo", "pal8", "pcm_u8"},
};

std::string NameOf(Codecs codecs) {
  return std::string(codecs.video) + (codecs.pixels != nullptr ? std::string("_") + codecs.pixels : "");
}

// Clips of two seconds in AVI at 160 x 120 and 15 frames a second, made once.
class Clips {
 public:
  static Clips& Get() {
    static Clips clips;
    return clips;
  }
  std::string TwoSeconds() const { return Path("two_seconds.avi"); }
  // Frames 10 to 19 are held: the file keeps them as null frames.
  std::string HeldFrames(Codecs codecs) const {
    const std::string path = Path(("held_" + NameOf(codecs) + ".avi").c_str());
    if (!QFile::exists(QString::fromStdString(path))) {
      Make(path, codecs, {"-vf", "select='not(between(n,10,19))'", "-fps_mode", "passthrough"});
    }
    return path;
  }
  std::string Missing() const { return Path("missing.avi"); }
  std::string Unplayable() const { return Path("not_a_clip.avi"); }
  std::string SoundOnly() const { return Path("sound_only.avi"); }

 private:
  Clips() {
    Make(TwoSeconds(), kSampleCd, {"-r", "15"});
    Ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1", "-c:a", "libmp3lame",
            "-ac", "1", QString::fromStdString(SoundOnly())});
    QFile text(QString::fromStdString(Unplayable()));
    if (text.open(QIODevice::WriteOnly)) text.write("0: this is a speech file, not a clip\r\n");
  }
  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }
  static void Make(const std::string& path, Codecs codecs, const QStringList& timing) {
    QStringList arguments{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=15:duration=2",
                          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=2"};
    arguments << timing << "-c:v" << codecs.video;
    if (codecs.pixels != nullptr) arguments << "-pix_fmt" << codecs.pixels;
    arguments << "-c:a" << codecs.audio << "-ac" << "1" << QString::fromStdString(path);
    Ffmpeg(arguments);
  }
  static void Ffmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    EXPECT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0)
        << ffmpeg.readAllStandardError().toStdString();
  }
  QTemporaryDir folder_;
};

// Runs the UI thread's event loop, waking at least every few milliseconds to
// check whether the wait is over.
double RunEventLoopUntil(const std::function<bool()>& done, double seconds) {
  QTimer tick;
  tick.start(5);
  QElapsedTimer clock;
  clock.start();
  const qint64 limit = static_cast<qint64>((seconds * 1.25 + 0.5) * 1000);
  while (!done() && clock.elapsed() < limit) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return clock.elapsed() / 1000.0;
}

class MpvHarness : public ::orvane::test_support::VideoPlayerHarness {
 public:
  VideoPlayer& Player() override { return player_; }
  std::string TwoSecondClip() override { return Clips::Get().TwoSeconds(); }
  std::string HeldFramesClip() override { return Clips::Get().HeldFrames(kOldCodecs[0]); }
  std::string MissingClip() override { return Clips::Get().Missing(); }
  std::string UnplayableClip() override { return Clips::Get().Unplayable(); }
  double RunUntil(const std::function<bool()>& done, double seconds) override {
    return RunEventLoopUntil(done, seconds);
  }
  double Now() override { return clock_.nsecsElapsed() / 1e9; }

 private:
  MpvVideoPlayer player_;
  QElapsedTimer clock_ = [] {
    QElapsedTimer clock;
    clock.start();
    return clock;
  }();
};

using ::orvane::test_support::VideoPlayerContract;
ORVANE_VIDEO_PLAYER_CONTRACT(Mpv);

class MpvVideoPlayerTest : public ::testing::Test {
 protected:
  MpvVideoPlayerTest() : view_(new VideoWidget), player_(view_.get()) { player_.AddListener(&events_); }
  ~MpvVideoPlayerTest() override { player_.RemoveListener(&events_); }

  std::unique_ptr<VideoWidget> view_;
  MpvVideoPlayer player_;
  VideoEventRecorder events_;
};

TEST_F(MpvVideoPlayerTest, TheWidgetShowsTheFrameSoughtAt160By120) {
  player_.Open(Clips::Get().TwoSeconds());
  player_.Seek(20, true);
  RunEventLoopUntil([&] { return events_.LastFrame() == 20 && !view_->Frame().isNull(); }, 2);
  const QImage& frame = view_->Frame();
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.size(), QSize(160, 120));
  // The test picture is mostly bright colour bars.
  int bright = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) bright += qGray(frame.pixel(x, y)) > 64;
  EXPECT_GT(bright, frame.width() * frame.height() / 3);
  // Opaque to the last pixel: a compositor takes the fourth byte as alpha.
  int transparent = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) transparent += frame.constScanLine(y)[4 * x + 3] != 0xFF;
  EXPECT_EQ(transparent, 0);
}

TEST_F(MpvVideoPlayerTest, AHeldFrameShowsThePictureOfTheFrameBeforeIt) {
  player_.Open(Clips::Get().HeldFrames(kOldCodecs[0]));
  RunEventLoopUntil([&] { return events_.LastFrame() == 0 && !view_->Frame().isNull(); }, 2);
  // Every frame sought shows a picture other than the one before it.
  const auto pictureAt = [&](int16_t frame) {
    const QImage shown = view_->Frame();
    player_.Seek(frame, true);
    RunEventLoopUntil([&] { return events_.LastFrame() == frame && view_->Frame() != shown; }, 1);
    return view_->Frame();
  };
  const QImage before = pictureAt(9);
  pictureAt(20);
  EXPECT_EQ(pictureAt(15), before);
}

TEST(MpvVideoPlayerClipsTest, OldCodecsReportEachNumberAtItsOwnTime) {
  MpvHarness harness;
  VideoEventRecorder events;
  harness.Player().AddListener(&events);
  for (const Codecs codecs : kOldCodecs) {
    SCOPED_TRACE(NameOf(codecs));
    events.events.clear();
    harness.Player().Open(Clips::Get().HeldFrames(codecs));
    harness.Player().SetRate(2000);
    ::orvane::test_support::contract::FrameTimes reported(harness);
    const double played = harness.Now();
    harness.Player().Play();
    RunEventLoopUntil([&] { return events.Ends() == 1; }, 2);
    EXPECT_EQ(events.events, ::orvane::test_support::contract::WholeClip(harness.Player().FrameCount()));
    ::orvane::test_support::contract::ExpectEachFrameOnItsOwnTime(reported, played, 0, 2.0);
  }
  harness.Player().RemoveListener(&events);
}

TEST_F(MpvVideoPlayerTest, AClipWithoutPicturesCannotBeOpened) {
  EXPECT_THAT([&] { player_.Open(Clips::Get().SoundOnly()); },
              ::testing::ThrowsMessage<MediaError>(::testing::HasSubstr("sound_only.avi")));
  EXPECT_EQ(player_.FrameCount(), 0);
}

// A pipe where a clip belongs would keep the player, and the window, waiting
// for data that never comes: it is refused at once, named, and the player
// still opens the next clip.
TEST_F(MpvVideoPlayerTest, APathThatIsNoPlainFileIsRefusedAtOnce) {
  QTemporaryDir folder;
  const std::string fifo = folder.filePath("introduction.avi").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = folder.filePath("credits.avi").toStdString();
  ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(device)));
  for (const std::string& path : {fifo, device, folder.path().toStdString()}) {
    EXPECT_THAT([&] { player_.Open(path); },
                ::testing::ThrowsMessage<MediaError>(::testing::AllOf(::testing::HasSubstr(path),
                                                                      ::testing::HasSubstr("not a file"))));
    EXPECT_EQ(player_.FrameCount(), 0);
  }
  player_.Open(Clips::Get().TwoSeconds());
  EXPECT_GT(player_.FrameCount(), 0);
}

TEST_F(MpvVideoPlayerTest, PlacementInTwipsMovesTheWidgetInPixels) {
  player_.SetPlacement({1095, 862.5, 2400, 1800});
  EXPECT_EQ(view_->geometry(), QRect(73, 58, 160, 120));

  MpvVideoPlayer largeFonts(view_.get(), 12);
  largeFonts.SetPlacement({1095, 862.5, 2400, 1800});
  EXPECT_EQ(view_->geometry(), QRect(91, 72, 200, 150));
}

TEST_F(MpvVideoPlayerTest, PlaysOnAfterItsWidgetIsGone) {
  view_.reset();
  player_.SetPlacement({0, 0, 2400, 1800});
  player_.Open(Clips::Get().TwoSeconds());
  player_.SetRate(4000);
  player_.Play();
  RunEventLoopUntil([&] { return events_.Ends() == 1; }, 2);
  EXPECT_EQ(events_.Ends(), 1);
  EXPECT_EQ(player_.Placement(), (TwipRect{0, 0, 2400, 1800}));
}

TEST_F(MpvVideoPlayerTest, AListenerMayOpenTheNextClipWhenOneEnds) {
  struct NextClip : VideoPlayerListener {
    MpvVideoPlayer* player;
    int opened = 0;
    void PlaybackEnded() override {
      if (opened++ > 0) return;
      player->Open(Clips::Get().TwoSeconds());
      player->Play();
    }
  } next;
  next.player = &player_;
  player_.AddListener(&next);
  player_.Open(Clips::Get().TwoSeconds());
  player_.SetRate(3000);
  player_.Play();
  RunEventLoopUntil([&] { return events_.Ends() == 2; }, 3);
  player_.RemoveListener(&next);
  const auto clip = ::orvane::test_support::contract::WholeClip(player_.FrameCount());
  EXPECT_EQ(events_.events, ::orvane::test_support::contract::Concat(clip, clip));
}

// The picture kept between runs stands in for the starting clip's first
// picture while libmpv loads; only a first picture nothing moved is kept.
class MpvFirstPictureTest : public ::testing::Test {
 protected:
  QString KeptFile() const { return folder_.filePath("first-picture.png"); }
  std::unique_ptr<MpvVideoPlayer> StartingPlayer() {
    return std::make_unique<MpvVideoPlayer>(view_.get(), 15, KeptFile());
  }
  std::optional<QImage> Kept(const std::string& clip) const { return Cache().Find(clip); }
  void Keep(const std::string& clip, QColor color) const {
    QImage picture(160, 120, QImage::Format_RGBX8888);
    picture.fill(color);
    Cache().Remember(clip, picture);
  }
  FirstPictureCache Cache() const { return {KeptFile(), QSize(160, 120)}; }

  QTemporaryDir folder_;
  std::unique_ptr<VideoWidget> view_ = std::make_unique<VideoWidget>();
};

TEST_F(MpvFirstPictureTest, TheStartingClipsFirstPictureIsKeptAndCuedByTheNextPlayer) {
  const std::string clip = Clips::Get().TwoSeconds();
  {
    const std::unique_ptr<MpvVideoPlayer> player = StartingPlayer();
    player->Open(clip);
    RunEventLoopUntil([&] { return Kept(clip).has_value(); }, 2);
    ASSERT_TRUE(Kept(clip));
    // The fourth byte of each pixel is padding, which a picture file keeps not.
    EXPECT_EQ(Kept(clip)->convertToFormat(QImage::Format_RGB32), player->Picture().convertToFormat(QImage::Format_RGB32));
  }
  // A marked picture shows it is the kept one that shows, until one is drawn.
  Keep(clip, Qt::magenta);
  const std::unique_ptr<MpvVideoPlayer> player = StartingPlayer();
  player->Cue(clip);
  EXPECT_EQ(view_->Frame().pixelColor(0, 0), QColor(Qt::magenta));
  player->Open(clip);
  RunEventLoopUntil([&] { return view_->Frame().pixelColor(0, 0) != QColor(Qt::magenta); }, 2);
  EXPECT_NE(view_->Frame().pixelColor(0, 0), QColor(Qt::magenta));
  // Already kept: not written again.
  EXPECT_EQ(Kept(clip)->pixelColor(0, 0), QColor(Qt::magenta));
}

TEST_F(MpvFirstPictureTest, OnlyAnUnmovedFirstPictureOfTheStartingClipIsKept) {
  const std::string clip = Clips::Get().TwoSeconds();
  const struct {
    const char* what;
    std::function<void(MpvVideoPlayer&)> move;
  } cases[] = {
      {"sought at once", [](MpvVideoPlayer& player) { player.Seek(20, true); }},
      {"played at once", [](MpvVideoPlayer& player) { player.Play(); }},
      {"another clip opened at once", [](MpvVideoPlayer& player) {
         player.Open(Clips::Get().HeldFrames(kOldCodecs[0]));
       }},
  };
  for (const auto& [what, move] : cases) {
    SCOPED_TRACE(what);
    const std::unique_ptr<MpvVideoPlayer> player = StartingPlayer();
    player->Open(clip);
    move(*player);
    RunEventLoopUntil([&] { return !view_->Frame().isNull(); }, 2);
    RunEventLoopUntil([] { return false; }, 0.2);
    EXPECT_FALSE(QFile::exists(KeptFile()));
  }
}

TEST_F(MpvFirstPictureTest, ACuedPictureGoesWhenItsClipDoesNotOpen) {
  const struct {
    const char* what;
    std::string cued;
    std::function<void(MpvVideoPlayer&)> open;
  } cases[] = {
      {"it fails to open", Clips::Get().SoundOnly(),
       [](MpvVideoPlayer& player) { EXPECT_THROW(player.Open(Clips::Get().SoundOnly()), MediaError); }},
      {"another clip opens", Clips::Get().TwoSeconds(),
       [](MpvVideoPlayer& player) { player.Open(Clips::Get().HeldFrames(kOldCodecs[0])); }},
  };
  for (const auto& [what, cued, open] : cases) {
    SCOPED_TRACE(what);
    Keep(cued, Qt::magenta);
    const std::unique_ptr<MpvVideoPlayer> player = StartingPlayer();
    player->Cue(cued);
    ASSERT_EQ(view_->Frame().pixelColor(0, 0), QColor(Qt::magenta));
    open(*player);
    EXPECT_EQ(view_->Frame().pixelColor(0, 0), QColor(Qt::black));
  }
}

TEST_F(MpvFirstPictureTest, OnlyAPlayerNotYetStartedShowsACuedPicture) {
  const std::string clip = Clips::Get().TwoSeconds();
  Keep(clip, Qt::magenta);
  const std::unique_ptr<MpvVideoPlayer> player = StartingPlayer();
  player->Open(Clips::Get().HeldFrames(kOldCodecs[0]));
  RunEventLoopUntil([&] { return !view_->Frame().isNull(); }, 2);
  const QImage drawn = view_->Frame();
  ASSERT_FALSE(drawn.isNull());
  player->Cue(clip);
  EXPECT_EQ(view_->Frame(), drawn);
}

}  // namespace
}  // namespace orvane::qt

std::unique_ptr<orvane::test_support::VideoPlayerHarness> orvane::test_support::MakeContractHarness() {
  return std::make_unique<orvane::qt::MpvHarness>();
}
