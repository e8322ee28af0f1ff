// Commentary lines and the commentary box's width: how cd-check measures a
// speech line, and how an author's sentence is broken into lines that fit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvane::cdcheck {

// The pixels a speech line (UTF-8) takes across in the commentary's font.
using LineWidth = std::function<int32_t(const std::string& line)>;

// The words of a sentence (UTF-8, words between single spaces) as lines at
// most `width` pixels wide, each line as long as fits; a word wider than
// that stands alone on its line. Joining the lines with single spaces gives
// the sentence back.
std::vector<std::string> WrapToWidth(const std::string& sentence, int32_t width,
                                     const LineWidth& lineWidth);

}  // namespace orvane::cdcheck
