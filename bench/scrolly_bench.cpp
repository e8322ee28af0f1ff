// What the commentary scroller costs: a redraw must not grow with the length
// of the speech file, and loading a long file must stay quick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/media/speech_file.h"
#include "platform/qt/media/scrolly_widget.h"

namespace {

// 2,000 lines stay within the 16-bit frames the player reports.
constexpr int kFramesPerLine = 10;

// A speech file of `lines` lines, kFramesPerLine frames apart; gives its path.
std::string SpeechFileOf(int lines) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("orvane-bench-" + std::to_string(lines) + ".spe");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (int k = 0; k < lines; ++k) {
    file << k * kFramesPerLine << ":This is line " << k
         << " of the commentary, spoken as the video plays.\r\n";
  }
  return path.string();
}

QImage Background() {
  QImage image(161, 60, QImage::Format_RGB32);
  image.fill(QColor(230, 230, 210));
  return image;
}

// One redraw halfway down the text: the scroller's picture and the copy onto
// the control, as a timer tick makes them.
void BM_Redraw(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  orvane::qt::ScrollyWidget widget(Background());
  widget.Core().SpeechFile(SpeechFileOf(lines));
  const int line = lines / 2;
  widget.Core().Position(line * kFramesPerLine);
  QImage screen(widget.size(), QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    widget.Core().FrameChanged(static_cast<int16_t>(line * kFramesPerLine + step));
    step = (step + 1) % kFramesPerLine;
    widget.Core().Repaint();
    widget.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
  state.SetLabel(std::to_string(lines) + " lines");
}
BENCHMARK(BM_Redraw)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Reading a speech file into lines.
void BM_ReadSpeechFile(benchmark::State& state) {
  const std::string path = SpeechFileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(orvane::ReadSpeechFile(path));
}
BENCHMARK(BM_ReadSpeechFile)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

// Loading into the scroller: reading, and rendering the whole text once.
void BM_LoadIntoScroller(benchmark::State& state) {
  const std::string path = SpeechFileOf(static_cast<int>(state.range(0)));
  orvane::qt::ScrollyWidget widget(Background());
  for (auto _ : state) widget.Core().SpeechFile(path);
}
BENCHMARK(BM_LoadIntoScroller)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
