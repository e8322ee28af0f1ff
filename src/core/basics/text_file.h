// Files on the CD and the report are Windows-1252 text with CR LF line ends.
// Text inside the guide is UTF-8: this is the one place where the two meet.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A text file that cannot be opened, read or written; what() names the file.
class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Utf8FromWindows1252(std::string_view bytes);
// Characters Windows-1252 cannot hold become "?"; bytes that are not UTF-8
// stay as they are.
std::string Windows1252FromUtf8(std::string_view text);

// Lines end with CR LF, a lone CR or a lone LF; a last line without a line
// end is still a line, and a final line end does not start another one.
std::vector<std::string> SplitLines(std::string_view text);
// The line end the guide writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// The most bytes a text file from outside may hold: far more than any file
// of the CD or the settings, far less than would strain the memory.
inline constexpr size_t kMaxTextFileBytes = 16 * 1024 * 1024;

// Why path names something other than a plain file (a folder, a pipe, a
// device or a socket, following links), in words; none for a plain file or
// nothing at all.
std::optional<std::string> WhyNotAPlainFile(const std::string& path);
// The file's bytes, unconverted. Throws TextFileError, naming the file and
// why, when it is missing or unreadable, is a folder, a pipe, a device or a
// socket, or holds more than kMaxTextFileBytes.
std::string ReadFileBytes(const std::string& path);
// The file's lines as UTF-8. Throws TextFileError when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);
// The whole file as UTF-8 with its line ends unchanged. Throws TextFileError.
std::string ReadText(const std::string& path);
// Replaces the file with bytes, exactly as given. The file is either replaced
// whole or left as it was: it is written beside, under a new name of the form
// path + ".XXXXXXXX.new" that is created exclusively (never through a link),
// and renamed over. Throws TextFileError when it cannot be written.
void WriteFileBytes(const std::string& path, std::string_view bytes);
// Replaces the file with text in Windows-1252, as WriteFileBytes does; text's
// line ends are written as given.
void WriteText(const std::string& path, std::string_view text);

}  // namespace orvane
