// The fuzz input as a file for the readers that take a path: a memory file,
// rewritten for each input, named through /proc so no disk is touched.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace orvane::fuzz {

class InputFile {
 public:
  InputFile() : descriptor_(memfd_create("fuzz-input", MFD_CLOEXEC)) {
    if (descriptor_ < 0) std::abort();
  }
  // Replaces the file's content with the input and gives its path.
  const std::string& Write(const uint8_t* data, size_t size) {
    if (ftruncate(descriptor_, 0) != 0 ||
        pwrite(descriptor_, data, size, 0) != static_cast<ssize_t>(size)) {
      std::abort();
    }
    return path_;
  }

 private:
  int descriptor_;
  std::string path_ = "/proc/self/fd/" + std::to_string(descriptor_);
};

}  // namespace orvane::fuzz
