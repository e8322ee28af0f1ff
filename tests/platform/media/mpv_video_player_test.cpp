// The player contract against libmpv on clips made here with ffmpeg, and what
// only the real player has: its picture and its widget's geometry.
#include "platform/qt/media/mpv_video_player.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "core/media/video_player_contract.h"

namespace orvane::qt {
namespace {

using ::orvane::testing::VideoEventRecorder;

// Without a runtime folder of the session, libpulse links one from the home
// folder: the tests give it a temporary one, before any thread starts.
const bool kPulseRuntimeOutsideHome = [] {
  static QTemporaryDir folder;
  return qputenv("PULSE_RUNTIME_PATH", folder.path().toLocal8Bit());
}();

// Clips as the sample CD makes them: AVI, MPEG-4 Part 2 video at 160 x 120
// and a constant 15 frames a second, mono MP3 sound.
class Clips {
 public:
  static Clips& Get() {
    static Clips clips;
    return clips;
  }
  std::string TwoSeconds() const { return Path("two_seconds.avi"); }
  std::string Missing() const { return Path("missing.avi"); }
  std::string Unplayable() const { return Path("not_a_clip.avi"); }
  std::string SoundOnly() const { return Path("sound_only.avi"); }

 private:
  Clips() {
    Make("two_seconds.avi", 2);
    Ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=1", "-c:a", "libmp3lame",
            "-ac", "1", QString::fromStdString(SoundOnly())});
    QFile text(QString::fromStdString(Unplayable()));
    if (text.open(QIODevice::WriteOnly)) text.write("0: this is a speech file, not a clip\r\n");
  }
  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }
  void Make(const char* name, int seconds) {
    const QString duration = QString::number(seconds);
    Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=15:duration=" + duration,
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=" + duration,
            "-c:v", "mpeg4", "-r", "15", "-c:a", "libmp3lame", "-ac", "1", QString::fromStdString(Path(name))});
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

class MpvHarness : public ::orvane::testing::VideoPlayerHarness {
 public:
  VideoPlayer& Player() override { return player_; }
  std::string TwoSecondClip() override { return Clips::Get().TwoSeconds(); }
  std::string MissingClip() override { return Clips::Get().Missing(); }
  std::string UnplayableClip() override { return Clips::Get().Unplayable(); }
  double RunUntil(const std::function<bool()>& done, double seconds) override {
    return RunEventLoopUntil(done, seconds);
  }

 private:
  MpvVideoPlayer player_;
};

using ::orvane::testing::VideoPlayerContract;
ORVANE_VIDEO_PLAYER_CONTRACT(Mpv);

class MpvVideoPlayerTest : public ::testing::Test {
 protected:
  MpvVideoPlayerTest() : view(new VideoWidget), player(view.get()) { player.AddListener(&events); }
  ~MpvVideoPlayerTest() override { player.RemoveListener(&events); }

  std::unique_ptr<VideoWidget> view;
  MpvVideoPlayer player;
  VideoEventRecorder events;
};

TEST_F(MpvVideoPlayerTest, TheWidgetShowsTheFrameSoughtAt160By120) {
  player.Open(Clips::Get().TwoSeconds());
  player.Seek(20, true);
  RunEventLoopUntil([&] { return events.LastFrame() == 20 && !view->Frame().isNull(); }, 2);
  const QImage& frame = view->Frame();
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.size(), QSize(160, 120));
  // The test picture is mostly bright colour bars.
  int bright = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) bright += qGray(frame.pixel(x, y)) > 64;
  EXPECT_GT(bright, frame.width() * frame.height() / 3);
}

TEST_F(MpvVideoPlayerTest, AClipWithoutPicturesCannotBeOpened) {
  EXPECT_THAT([&] { player.Open(Clips::Get().SoundOnly()); },
              ::testing::ThrowsMessage<MediaError>(::testing::HasSubstr("sound_only.avi")));
  EXPECT_EQ(player.FrameCount(), 0);
}

TEST_F(MpvVideoPlayerTest, PlacementInTwipsMovesTheWidgetInPixels) {
  player.SetPlacement({1095, 862.5, 2400, 1800});
  EXPECT_EQ(view->geometry(), QRect(73, 58, 160, 120));

  MpvVideoPlayer large_fonts(view.get(), 12);
  large_fonts.SetPlacement({1095, 862.5, 2400, 1800});
  EXPECT_EQ(view->geometry(), QRect(91, 72, 200, 150));
}

TEST_F(MpvVideoPlayerTest, PlaysOnAfterItsWidgetIsGone) {
  view.reset();
  player.SetPlacement({0, 0, 2400, 1800});
  player.Open(Clips::Get().TwoSeconds());
  player.SetRate(4000);
  player.Play();
  RunEventLoopUntil([&] { return events.Ends() == 1; }, 2);
  EXPECT_EQ(events.Ends(), 1);
  EXPECT_EQ(player.Placement(), (TwipRect{0, 0, 2400, 1800}));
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
  next.player = &player;
  player.AddListener(&next);
  player.Open(Clips::Get().TwoSeconds());
  player.SetRate(3000);
  player.Play();
  RunEventLoopUntil([&] { return events.Ends() == 2; }, 3);
  player.RemoveListener(&next);
  const auto clip = ::orvane::testing::contract::WholeClip(player.FrameCount());
  EXPECT_EQ(events.events, ::orvane::testing::contract::Concat(clip, clip));
}

}  // namespace
}  // namespace orvane::qt

std::unique_ptr<orvane::testing::VideoPlayerHarness> orvane::testing::MakeContractHarness() {
  return std::make_unique<orvane::qt::MpvHarness>();
}
