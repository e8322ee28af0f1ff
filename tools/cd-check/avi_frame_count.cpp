#include "avi_frame_count.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "core/basics/text_file.h"

namespace orvane::cdcheck {
namespace {

// RIFF "AVI " form, whose first list "hdrl" starts with the "avih" chunk:
// 12 bytes of form header, 12 of list header, 8 of chunk header, then the
// main header with the total frame count as its fifth 32-bit field.
constexpr uint64_t kFormHeaderBytes = 12;
constexpr uint64_t kHdrlAt = 12;
constexpr size_t kHeaderBytes = 12 + 12 + 8 + 5 * 4;
constexpr size_t kTotalFramesAt = 12 + 12 + 8 + 4 * 4;
// Lists hold lists only this deep in an AVI ("movi" holding "rec "); deeper
// nesting is no AVI, and stopping there bounds the walk.
constexpr int kDeepestList = 3;

using FourCc = std::array<char, 4>;

bool Is(const FourCc& code, const char* wanted) { return std::memcmp(code.data(), wanted, 4) == 0; }

// A chunk's name is four printable characters; anything else (zero bytes
// padding a file, say) is no chunk, and the data ends there.
bool IsChunkName(const FourCc& code) {
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

uint32_t LittleEndian(const char* bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return value;
}

struct Chunk {
  FourCc id;
  uint64_t size;     // of the data, without the 8-byte chunk header
  FourCc type;  // the first 4 bytes of the data: a list's or a stream header's type
};

// Walks the chunk tree of a RIFF file without reading the media data, so it
// costs little whatever the file's size: chunks are skipped by their sizes,
// headers are read from blocks of the file, and the walk of a list or of the
// file ends at the first thing that is no chunk.
class RiffWalker {
 public:
  RiffWalker(std::istream& file, uint64_t size) : file_(file), size_(size) {}

  // The chunk whose header starts at offset, when its header lies in the file.
  std::optional<Chunk> ChunkAt(uint64_t offset) {
    std::array<char, 12> header{};
    if (offset + 8 > size_ || !ReadAt(offset, header.data(), 8)) return std::nullopt;
    Chunk chunk{{header[0], header[1], header[2], header[3]}, LittleEndian(header.data() + 4), {}};
    if (chunk.size >= 4 && offset + 12 <= size_ && ReadAt(offset + 8, header.data() + 8, 4)) {
      chunk.type = {header[8], header[9], header[10], header[11]};
    }
    return chunk;
  }

  // Calls visit(offset, chunk) for each chunk between begin and end.
  template <typename Visit>
  void EachChunk(uint64_t begin, uint64_t end, Visit visit) {
    for (uint64_t offset = begin; offset < end;) {
      const std::optional<Chunk> chunk = ChunkAt(offset);
      if (!chunk || !IsChunkName(chunk->id)) return;
      visit(offset, *chunk);
      offset += 8 + chunk->size + (chunk->size & 1);  // chunks are padded to even sizes
    }
  }

  // The end of a list's data, clipped to the file.
  uint64_t EndOf(uint64_t offset, const Chunk& chunk) const { return std::min(size_, offset + 8 + chunk.size); }

 private:
  static constexpr uint64_t kBlockBytes = 64 * 1024;

  // Headers lie close together in the index and the header lists: reading a
  // block at a time turns a seek and a read per chunk into one per block.
  bool ReadAt(uint64_t offset, char* bytes, size_t count) {
    if (offset < blockStart_ || offset + count > blockStart_ + block_.size()) {
      blockStart_ = offset;
      block_.resize(static_cast<size_t>(std::min<uint64_t>(kBlockBytes, size_ - offset)));
      file_.clear();
      file_.seekg(static_cast<std::streamoff>(offset));
      if (!file_.read(block_.data(), static_cast<std::streamsize>(block_.size()))) {
        block_.clear();
        return false;
      }
      if (count > block_.size()) return false;
    }
    std::memcpy(bytes, block_.data() + (offset - blockStart_), count);
    return true;
  }

  std::istream& file_;
  uint64_t size_;
  uint64_t blockStart_ = 0;
  std::vector<char> block_;
};

// The number of the first video stream, as its frame chunks name it in two
// digits ("00dc" is a frame of stream 0).
std::optional<int> VideoStreamNumber(RiffWalker& walker, uint64_t hdrlEnd) {
  int stream = 0;
  std::optional<int> video;
  walker.EachChunk(kHdrlAt + 12, hdrlEnd, [&](uint64_t offset, const Chunk& chunk) {
    if (!Is(chunk.id, "LIST") || !Is(chunk.type, "strl") || video) return;
    walker.EachChunk(offset + 12, walker.EndOf(offset, chunk), [&](uint64_t, const Chunk& header) {
      if (Is(header.id, "strh") && Is(header.type, "vids")) video = stream;
    });
    ++stream;
  });
  return video && *video < 100 ? video : std::nullopt;
}

// The video frames whose chunk lies whole in the file, in every "movi" list
// of the form and of the extension forms ("AVIX") that follow it.
uint64_t FramesPresent(RiffWalker& walker, uint64_t fileSize, int videoStream) {
  const char tens = static_cast<char>('0' + videoStream / 10);
  const char units = static_cast<char>('0' + videoStream % 10);
  uint64_t frames = 0;
  const auto countIn = [&](auto& self, uint64_t begin, uint64_t end, int depth) -> void {
    walker.EachChunk(begin, end, [&](uint64_t offset, const Chunk& chunk) {
      if (Is(chunk.id, "LIST")) {
        if (depth < kDeepestList && (Is(chunk.type, "movi") || Is(chunk.type, "rec "))) {
          self(self, offset + 12, walker.EndOf(offset, chunk), depth + 1);
        }
      } else if (depth > 0 && chunk.id[0] == tens && chunk.id[1] == units && chunk.id[2] == 'd' &&
                 (chunk.id[3] == 'c' || chunk.id[3] == 'b') && offset + 8 + chunk.size <= fileSize) {
        ++frames;
      }
    });
  };
  walker.EachChunk(0, fileSize, [&](uint64_t offset, const Chunk& form) {
    if (Is(form.id, "RIFF") && (Is(form.type, "AVI ") || Is(form.type, "AVIX"))) {
      countIn(countIn, offset + kFormHeaderBytes, walker.EndOf(offset, form), 0);
    }
  });
  return frames;
}

}  // namespace

int32_t AviFrameCount(std::istream& video, uint64_t size) {
  std::array<char, kHeaderBytes> bytes{};
  if (size < kHeaderBytes || !video.read(bytes.data(), bytes.size())) throw AviError("too short to be an AVI video");
  const auto at = [&bytes](size_t offset, const char* code) { return std::memcmp(bytes.data() + offset, code, 4) == 0; };
  if (!at(0, "RIFF") || !at(8, "AVI ")) throw AviError("not an AVI video");
  if (!at(12, "LIST") || !at(20, "hdrl") || !at(24, "avih")) {
    throw AviError("an AVI video without its main header where it belongs");
  }
  const uint32_t frames = LittleEndian(bytes.data() + kTotalFramesAt);
  if (frames > uint32_t{std::numeric_limits<int32_t>::max()}) throw AviError("an impossible frame count");

  RiffWalker walker(video, size);
  const uint64_t hdrlEnd = walker.EndOf(kHdrlAt, *walker.ChunkAt(kHdrlAt));
  const std::optional<int> stream = VideoStreamNumber(walker, hdrlEnd);
  if (!stream) throw AviError("an AVI file without a video stream");
  const uint64_t present = FramesPresent(walker, size, *stream);
  if (present < frames) {
    throw AviError("the video is cut short: the file holds " + std::to_string(present) + " of its " +
                   std::to_string(frames) + " frames, so no player can play it to its end");
  }
  return static_cast<int32_t>(frames);
}

int32_t ReadAviFrameCount(const std::string& path) {
  if (const std::optional<std::string> why = WhyNotAPlainFile(path)) throw AviError(*why);
  std::ifstream file(path, std::ios::binary);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (!file || error) throw AviError("cannot be opened");
  return AviFrameCount(file, size);
}

}  // namespace orvane::cdcheck
