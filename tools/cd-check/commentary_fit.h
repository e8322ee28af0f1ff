// Commentary lines and the commentary box's width: how cd-check measures a
// speech line, and how an author's sentences are broken into lines that fit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane::cdcheck {

// The pixels a speech line (UTF-8) takes across in the commentary's font.
using LineWidth = std::function<int32_t(const std::string& line)>;

// Breaks sentences (UTF-8, one a line, words between single spaces) into
// lines at most `width` pixels wide, each line as long as fits; a word wider
// than that stands alone on its line. Joining a sentence's lines with single
// spaces gives the sentence back; an empty line follows each sentence's lines.
// Text may arrive in pieces cut anywhere: each line is handed on as soon as
// the word after it shows that it is full, so a sentence of any length comes
// out while it is still arriving.
class SentenceWrapper {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  SentenceWrapper(int32_t width, LineWidth lineWidth, LineSink out);

  // The next piece of the text; a line end in it ends a sentence.
  void Add(std::string_view text);
  // The text is over: a last sentence without a line end is ended too.
  void Finish();

 private:
  void AddWord();
  void EndSentence();

  int32_t width_;
  LineWidth lineWidth_;
  LineSink out_;
  // The text is split at spaces into words, and words gathered into a line.
  std::string word_;
  std::string filling_;
  // Whether the sentence has begun, and whether a line of it has been handed on.
  bool begun_ = false;
  bool handedOn_ = false;
};

}  // namespace orvane::cdcheck
