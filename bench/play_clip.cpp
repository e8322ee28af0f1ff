// Plays one clip with the guide's player, picture and all, and exits at its
// end: the program that player_vs_mpv.sh measures next to mpv itself.
#include <QApplication>
#include <cstdio>

#include "platform/qt/media/mpv_video_player.h"
#include "platform/qt/media/video_widget.h"

namespace {

class QuitAtEnd : public orvane::VideoPlayerListener {
 public:
  void FrameChanged(int16_t) override { ++frames; }
  void PlaybackEnded() override { QApplication::quit(); }
  int frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: play_clip CLIP\n");
    return 2;
  }
  orvane::qt::VideoWidget view;
  view.show();
  orvane::qt::MpvVideoPlayer player(&view);
  QuitAtEnd listener;
  player.AddListener(&listener);
  try {
    player.Open(argv[1]);
  } catch (const orvane::MediaError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  player.SetPlacement({0, 0, 2400, 1800});
  player.Play();
  const int result = app.exec();
  std::printf("%d of %d frame numbers reported\n", listener.frames, player.FrameCount());
  return result;
}
