#include "commentary_fit.h"

namespace orvane::cdcheck {

SentenceWrapper::SentenceWrapper(int32_t width, LineWidth lineWidth, LineSink out)
    : width_(width), lineWidth_(std::move(lineWidth)), out_(std::move(out)) {}

void SentenceWrapper::Add(std::string_view text) {
  while (!text.empty()) {
    begun_ = true;
    const size_t end = text.find_first_of(" \n");
    word_.append(text.substr(0, end));
    if (end == std::string_view::npos) return;
    if (text[end] == ' ') {
      AddWord();
    } else {
      EndSentence();
    }
    text.remove_prefix(end + 1);
  }
}

void SentenceWrapper::Finish() {
  if (begun_) EndSentence();
}

void SentenceWrapper::AddWord() {
  if (filling_.empty()) {
    filling_ = word_;
  } else if (const std::string longer = filling_ + " " + word_; lineWidth_(longer) <= width_) {
    filling_ = longer;
  } else {
    out_(filling_);
    handedOn_ = true;
    filling_ = word_;
  }
  word_.clear();
}

void SentenceWrapper::EndSentence() {
  AddWord();
  // An empty sentence still takes one (empty) line.
  if (!filling_.empty() || !handedOn_) out_(filling_);
  out_("");
  filling_.clear();
  begun_ = false;
  handedOn_ = false;
}

}  // namespace orvane::cdcheck
