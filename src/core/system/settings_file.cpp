#include "core/system/settings_file.h"

#include <utility>

#include "core/basics/text_file.h"

namespace orvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEscapedOpen = "@Escaped(";
constexpr std::string_view kEscapedClose = ")";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsPlainNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string EncodedName(std::string_view name) {
  std::string encoded;
  for (const char c : name) {
    if (IsPlainNameCharacter(c)) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0xF];
    }
  }
  return encoded;
}

// A "%" without two hex digits after it stands for itself.
std::string DecodedName(std::string_view name) {
  std::string decoded;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 && HexValue(name[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
      i += 2;
    } else {
      decoded += name[i];
    }
  }
  return decoded;
}

bool IsEscapedForm(std::string_view value) {
  return value.size() >= kEscapedOpen.size() + kEscapedClose.size() && value.starts_with(kEscapedOpen) &&
         value.ends_with(kEscapedClose);
}

bool NeedsEscaping(std::string_view value) {
  return value.find_first_of("\r\n") != std::string_view::npos || Trimmed(value).size() != value.size() ||
         IsEscapedForm(value);
}

std::string EncodedValue(std::string_view value) {
  if (!NeedsEscaping(value)) return std::string(value);
  std::string encoded(kEscapedOpen);
  for (const char c : value) {
    switch (c) {
      case '\\': encoded += "\\\\"; break;
      case '\n': encoded += "\\n"; break;
      case '\r': encoded += "\\r"; break;
      case '\t': encoded += "\\t"; break;
      default: encoded += c;
    }
  }
  return encoded += kEscapedClose;
}

// Any other backslash stands for itself.
std::string DecodedValue(std::string_view value) {
  if (!IsEscapedForm(value)) return std::string(value);
  value = value.substr(kEscapedOpen.size(), value.size() - kEscapedOpen.size() - kEscapedClose.size());
  std::string decoded;
  for (size_t i = 0; i < value.size(); ++i) {
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (value[i] != '\\' || (next != '\\' && next != 'n' && next != 'r' && next != 't')) {
      decoded += value[i];
      continue;
    }
    decoded += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
    ++i;
  }
  return decoded;
}

bool IsComment(std::string_view trimmed) { return trimmed.starts_with(';') || trimmed.starts_with('#'); }

// The decoded name of a "[section]" line; none for any other line.
std::optional<std::string> SectionOf(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  if (!trimmed.starts_with('[')) return std::nullopt;
  const size_t close = trimmed.rfind(']');  // a missing "]" is forgiven
  return DecodedName(trimmed.substr(1, close == std::string_view::npos ? close : close - 1));
}

// The "key=value" line split into its decoded key and its value as written.
struct Setting {
  std::string key;
  std::string_view value;
};

std::optional<Setting> SettingOf(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  const size_t equals = trimmed.find('=');
  if (IsComment(trimmed) || trimmed.starts_with('[') || equals == std::string_view::npos) return std::nullopt;
  return Setting{DecodedName(Trimmed(trimmed.substr(0, equals))), Trimmed(trimmed.substr(equals + 1))};
}

}  // namespace

SettingsFile::SettingsFile(std::string_view text)
    : byteOrderMark_(text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark : std::string_view()),
      lines_(SplitLines(text.substr(byteOrderMark_.size()))) {}

SettingsFile::Found SettingsFile::Find(std::string_view section, std::string_view key) const {
  Found found;
  bool inSection = false;
  int sectionsSeen = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (const std::optional<std::string> name = SectionOf(lines_[i])) {
      inSection = *name == section;
      sectionsSeen += inSection ? 1 : 0;
    } else if (const std::optional<Setting> setting = inSection ? SettingOf(lines_[i]) : std::nullopt) {
      if (setting->key == key) found.keyLines.push_back(i);
    } else {
      continue;
    }
    if (inSection && sectionsSeen == 1) found.sectionEnd = i;
  }
  return found;
}

std::optional<std::string> SettingsFile::Value(std::string_view section, std::string_view key) const {
  const Found found = Find(section, key);
  if (found.keyLines.empty()) return std::nullopt;
  return DecodedValue(SettingOf(lines_[found.keyLines.front()])->value);
}

void SettingsFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = EncodedName(key) + "=" + EncodedValue(value);
  const Found found = Find(section, key);
  if (!found.keyLines.empty()) {
    lines_[found.keyLines.front()] = line;
  } else if (found.sectionEnd) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*found.sectionEnd + 1), line);
  } else {
    if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
    std::string header = "[";
    header += EncodedName(section);
    header += ']';
    lines_.push_back(std::move(header));
    lines_.push_back(line);
  }
}

void SettingsFile::RemoveValue(std::string_view section, std::string_view key) {
  const Found found = Find(section, key);
  for (auto line = found.keyLines.rbegin(); line != found.keyLines.rend(); ++line) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  }
}

std::string SettingsFile::Text() const {
  std::string text = byteOrderMark_;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace orvane
