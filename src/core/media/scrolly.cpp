#include "core/media/scrolly.h"

#include "core/basics/number_text.h"
#include "core/basics/text_file.h"
#include "core/media/commentary_text.h"

namespace orvane {

Scrolly::Scrolly(CommentarySurface& surface, Timer& timer) : surface_(surface), timer_(timer) {
  timer_.SetTick([this] { Redraw(); });
}

Scrolly::~Scrolly() {
  Video(nullptr);
  Finish();
  timer_.SetTick(nullptr);
}

void Scrolly::SpeechFile(const std::string& strSpeechFile) {
  currentLine_ = 1;
  lines_.reset();
  OneBasedList<ScriptLine> lines;
  try {
    for (ScriptLine& line : ReadSpeechFile(strSpeechFile)) lines.Add(std::move(line));
  } catch (const TextFileError&) {
    return;  // an unreadable file leaves no lines and is not reported
  } catch (const SpeechFileError&) {
    return;
  }
  const std::string wholeText = CommentaryText(lines);
  if (resourcesExist_) ReleaseResources();
  if (!surface_.BuildResources(wholeText)) return;
  resourcesExist_ = true;
  lines_ = std::move(lines);
}

void Scrolly::Video(VideoPlayer* vid) {
  if (video_ != nullptr) video_->RemoveListener(this);
  video_ = vid;
  if (video_ != nullptr) video_->AddListener(this);
}

void Scrolly::Start() {
  if (!lines_) return;
  running_ = true;
  timer_.Start(kRedrawInterval);
}

void Scrolly::Finish() {
  timer_.Stop();
  running_ = false;
}

void Scrolly::Reset() {
  currentLine_ = 1;
  // The rewind that calls for this reports its first frame only after it has
  // returned; drawing at the frame held would leave line 1 behind for good.
  currentFrame_ = 0;
  Redraw();
}

void Scrolly::Position(int32_t lFrameNum) {
  if (!lines_) return;
  currentFrame_ = lFrameNum;
  currentLine_ = lines_->Count() - 1;
  for (int32_t i = 1; i <= lines_->Count(); ++i) {
    if (lines_->Item(i).Frame > lFrameNum) {
      currentLine_ = i == 1 ? 1 : i - 1;
      break;
    }
  }
  Redraw();
}

void Scrolly::Repaint() {
  if (!running_ && lines_ && currentLine_ == lines_->Count()) --currentLine_;
  Redraw();
}

void Scrolly::FrameChanged(int16_t frame) { currentFrame_ = frame; }

void Scrolly::Redraw() {
  const int32_t i = currentLine_;
  if (!lines_ || i < 1 || i + 1 > lines_->Count()) return;
  const double from = lines_->Item(i).Frame;
  const double to = lines_->Item(i + 1).Frame;
  if (to == from) return;
  const std::optional<int32_t> textTop = RoundedToInt32(
      kReadingTop - kLineHeight * static_cast<double>(i) +
      kLineHeight * (to - currentFrame_) / (to - from));
  if (!textTop) return;
  // The next line takes over at the next redraw; this picture still shows line i.
  if (currentFrame_ >= to) currentLine_ = i + 1;
  surface_.Draw(*textTop);
}

void Scrolly::ReleaseResources() {
  if (running_) Finish();
  surface_.ReleaseResources();
  resourcesExist_ = false;
}

}  // namespace orvane
