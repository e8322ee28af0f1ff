// The one fact the CD checker needs from a clip's video: how many frames it has.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

namespace orvane::cdcheck {

// A file that is not an AVI video, or whose main header cannot be read;
// what() says why in plain words.
class AviError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The total frame count from the AVI's main header ("avih"). Frames are
// numbered from 0, so the last one is the count minus 1. Throws AviError also
// when the file does not hold a whole chunk for each of those frames (a
// video cut short), or is a folder, a pipe, a device or a socket.
int32_t ReadAviFrameCount(const std::string& path);
// The same for the size bytes of an AVI file read from video.
int32_t AviFrameCount(std::istream& video, uint64_t size);

}  // namespace orvane::cdcheck
