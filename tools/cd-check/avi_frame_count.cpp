#include "avi_frame_count.h"

#include <array>
#include <cstring>
#include <fstream>
#include <limits>

namespace orvane::cdcheck {
namespace {

// RIFF "AVI " form, whose first list "hdrl" starts with the "avih" chunk:
// 12 bytes of form header, 12 of list header, 8 of chunk header, then the
// main header with the total frame count as its fifth 32-bit field.
constexpr size_t kHeaderBytes = 12 + 12 + 8 + 5 * 4;
constexpr size_t kTotalFramesAt = 12 + 12 + 8 + 4 * 4;

bool FourCcAt(const std::array<char, kHeaderBytes>& bytes, size_t at, const char* code) {
  return std::memcmp(bytes.data() + at, code, 4) == 0;
}

uint32_t LittleEndianAt(const std::array<char, kHeaderBytes>& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

}  // namespace

int32_t ReadAviFrameCount(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw AviError("cannot be opened");
  std::array<char, kHeaderBytes> bytes{};
  if (!file.read(bytes.data(), bytes.size())) throw AviError("too short to be an AVI video");
  if (!FourCcAt(bytes, 0, "RIFF") || !FourCcAt(bytes, 8, "AVI ")) throw AviError("not an AVI video");
  if (!FourCcAt(bytes, 12, "LIST") || !FourCcAt(bytes, 20, "hdrl") || !FourCcAt(bytes, 24, "avih")) {
    throw AviError("an AVI video without its main header where it belongs");
  }
  const uint32_t frames = LittleEndianAt(bytes, kTotalFramesAt);
  if (frames > uint32_t{std::numeric_limits<int32_t>::max()}) throw AviError("an impossible frame count");
  return static_cast<int32_t>(frames);
}

}  // namespace orvane::cdcheck
