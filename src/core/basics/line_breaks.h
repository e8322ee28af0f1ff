// The guide's texts end their lines as its first desktop did, with CR LF (and
// once LF CR); toolkits break a line at LF alone and show a CR as a mark.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The text with every CR dropped, so each line end is one LF.
std::string ToolkitLineBreaks(std::string_view text);

}  // namespace orvane
