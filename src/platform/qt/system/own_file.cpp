#include "platform/qt/system/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::qt {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  ~Descriptor() {
    if (value_ >= 0) ::close(value_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return value_; }

 private:
  int value_;
};

}  // namespace

std::optional<std::string> ReadOwnFile(const std::string& path, size_t maxBytes) {
  // No link is followed and a pipe opens at once; what was opened is then
  // checked itself, so nothing can be swapped in between look and read.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<unsigned long long>(status.st_size) > maxBytes) {
    return std::nullopt;
  }
  std::string bytes;
  // One byte past the size it has, to see it grow while it is read.
  bytes.resize(static_cast<size_t>(status.st_size) + 1);
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    filled += static_cast<size_t>(count);
  }
  // A file that grew while it was read is being written by someone else: it
  // is refused rather than taken half.
  if (filled > static_cast<size_t>(status.st_size)) return std::nullopt;
  bytes.resize(filled);
  return bytes;
}

}  // namespace orvane::qt
