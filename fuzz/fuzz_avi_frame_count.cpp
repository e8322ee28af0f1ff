// An AVI of any bytes: a frame count backed by that many frames in the file,
// or AviError, nothing else.
#include <streambuf>

#include "avi_frame_count.h"

namespace {

// The input as a seekable stream, without copying it for each run.
class InputBuffer : public std::streambuf {
 public:
  InputBuffer(const uint8_t* data, size_t size) {
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
    setg(begin, begin, begin + size);
  }

 protected:
  pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override {
    const off_type base = direction == std::ios_base::beg ? 0
                          : direction == std::ios_base::cur ? gptr() - eback()
                                                            : egptr() - eback();
    if (base + offset < 0 || base + offset > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + base + offset, egptr());
    return pos_type(base + offset);
  }
  pos_type seekpos(pos_type position, std::ios_base::openmode mode) override {
    return seekoff(off_type(position), std::ios_base::beg, mode);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputBuffer buffer(data, size);
  std::istream video(&buffer);
  try {
    // Each frame's chunk takes 8 bytes of header at least.
    if (static_cast<size_t>(orvane::cdcheck::AviFrameCount(video, size)) > size / 8) __builtin_trap();
  } catch (const orvane::cdcheck::AviError&) {
  }
  return 0;
}
