// Windows-1252 decoding and line splitting: every byte comes back through the
// round trip, and the lines hold every byte but the line ends.
#include <string_view>

#include "core/basics/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = orvane::Utf8FromWindows1252(bytes);
  if (orvane::Windows1252FromUtf8(text) != bytes) __builtin_trap();
  // Any UTF-8, even malformed, encodes without failing.
  orvane::Windows1252FromUtf8(bytes);

  size_t kept = 0;
  for (const std::string& line : orvane::SplitLines(bytes)) {
    if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    kept += line.size();
  }
  size_t lineEnds = 0;
  for (const char c : bytes) lineEnds += c == '\r' || c == '\n';
  if (kept != size - lineEnds) __builtin_trap();
  return 0;
}
