#include "core/basics/text_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

namespace orvane {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five undefined bytes,
// which are kept as the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
  }
  return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i past it; none, with i
// as it was, when the bytes there are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) { ++i; return lead; }
  if ((lead & 0xE0) == 0xC0) { length = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { length = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { length = 3; cp = lead & 0x07; }
  else return std::nullopt;
  if (i + length >= text.size()) return std::nullopt;
  for (int k = 1; k <= length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += 1 + length;
  return cp;
}

unsigned char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    const char32_t mapped = kHighControls[k] != 0 ? kHighControls[k] : 0x80 + k;
    if (mapped == cp) return static_cast<unsigned char>(0x80 + k);
  }
  return '?';
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// A new file beside path, under a name that nothing had: it is created
// exclusively, so a name that exists (a link planted there among them) is
// never opened, let alone written through. name receives its path.
File CreateBeside(const std::string& path, std::string& name) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.new", static_cast<unsigned>(entropy()));
    name = path + suffix;
    errno = 0;
    if (File file{std::fopen(name.c_str(), "wbx"), &std::fclose}) return file;
    if (errno != EEXIST) break;
  }
  return {nullptr, &std::fclose};
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
  return out;
}

std::string Windows1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A byte that is no UTF-8 (a file name's, say) is kept as it is rather than lost.
    const std::optional<char32_t> cp = NextCodePoint(text, i);
    out += cp ? static_cast<char>(ByteOf(*cp)) : text[i++];
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::optional<std::string> WhyNotAPlainFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return "it is a folder, not a file";
  if (fs::exists(status) && !fs::is_regular_file(status)) return "it is a pipe, a device or a socket, not a file";
  return std::nullopt;
}

std::string ReadFileBytes(const std::string& path) {
  // A pipe would never end and a device may never end either: only a plain
  // file is opened, and only as much of it as a text file may hold is read.
  if (const std::optional<std::string> why = WhyNotAPlainFile(path)) {
    throw TextFileError("Cannot read " + path + ": " + *why);
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TextFileError("Cannot open the file " + path);
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    bytes.append(chunk.data(), static_cast<size_t>(file.gcount()));
    if (bytes.size() > kMaxTextFileBytes) {
      throw TextFileError("Cannot read " + path + ": it is larger than " + std::to_string(kMaxTextFileBytes) +
                          " bytes, the most a text file may hold");
    }
  }
  if (file.bad()) throw TextFileError("Cannot read the file " + path);
  return bytes;
}

std::string ReadText(const std::string& path) { return Utf8FromWindows1252(ReadFileBytes(path)); }

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitLines(ReadText(path)); }

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  // Written beside the file and renamed over it, so a failure half-way leaves
  // the old file whole.
  std::string written;
  File file = CreateBeside(path, written);
  if (!file) throw TextFileError("Cannot create the file " + path);
  const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                        std::fclose(file.release()) == 0;
  std::error_code error;
  if (complete) std::filesystem::rename(written, path, error);
  if (!complete || error) {
    std::filesystem::remove(written, error);
    throw TextFileError("Cannot write the file " + path);
  }
}

void WriteText(const std::string& path, std::string_view text) { WriteFileBytes(path, Windows1252FromUtf8(text)); }

}  // namespace orvane
