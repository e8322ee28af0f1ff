// The commentary's whole text as the scroller hands it to its surface: every
// line followed by CR LF, the last one too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/basics/one_based_list.h"
#include "core/basics/text_file.h"
#include "core/media/speech_file.h"

namespace orvane {

std::string CommentaryText(const OneBasedList<ScriptLine>& lines);

// The lines back from such a text; anything after the last CR LF is no line.
std::vector<std::string> CommentaryLines(std::string_view wholeText);

}  // namespace orvane
