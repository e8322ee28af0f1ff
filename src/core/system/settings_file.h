// The text of the settings store's file, in the INI shape that users edit by
// hand: "[section]" lines, then "key=value" lines.
//
// Keys and section names are written with "%" and two hex digits for every
// byte other than a letter, a digit, "_", "-" and "." ("CD*" is "CD%2A"), as
// the file has always had them. A value is everything after the first "=",
// without the blanks around it, taken exactly as written: commas,
// semicolons, backslashes, quotes and blanks inside are characters like any
// other. The one value form that is read otherwise is "@Escaped(...)": the
// store writes it for a value that a plain line cannot hold (one with a line
// break or blanks at either end, or one that reads as that form itself), with
// "\\", "\n", "\r" and "\t" inside standing for a backslash, a line feed, a
// carriage return and a tab.
//
// Lines starting with ";" or "#" are comments. Editing keeps every other line
// of the file as it was, and the UTF-8 byte-order mark that some editors put
// before the first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class SettingsFile {
 public:
  // Any text at all; lines that are none of the above are kept and ignored.
  explicit SettingsFile(std::string_view text);

  // The value of the first line for key in a section of that name; none
  // when there is no such line.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Replaces the line that Value reads, or adds one at the end of the first
  // section of that name, or adds the section at the end of the file.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every line for key in sections of that name.
  void RemoveValue(std::string_view section, std::string_view key);

  // The whole file, each line ended by a line feed.
  std::string Text() const;

 private:
  // Positions in lines_ of the lines for key in sections of that name, in
  // file order, and of the last line of the first such section.
  struct Found {
    std::vector<size_t> keyLines;
    std::optional<size_t> sectionEnd;
  };
  Found Find(std::string_view section, std::string_view key) const;

  // Written back before the first line when the file had it.
  std::string byteOrderMark_;
  std::vector<std::string> lines_;
};

}  // namespace orvane
