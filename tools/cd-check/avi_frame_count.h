// The one fact the CD checker needs from a clip's video: how many frames it has.
#pragma once

#include <cstdint>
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
// numbered from 0, so the last one is the count minus 1. Throws AviError.
int32_t ReadAviFrameCount(const std::string& path);

}  // namespace orvane::cdcheck
