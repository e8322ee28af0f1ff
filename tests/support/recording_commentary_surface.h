// A commentary surface that records what the scroller asks it to do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/media/commentary_surface.h"

namespace orvane::test_support {

class RecordingCommentarySurface : public CommentarySurface {
 public:
  bool BuildResources(const std::string& wholeText) override {
    if (failBuild) return false;
    builtTexts.push_back(wholeText);
    return true;
  }
  void ReleaseResources() override { ++releases; }
  void Draw(int32_t textTop) override { draws.push_back(textTop); }

  bool failBuild = false;
  std::vector<std::string> builtTexts;
  int releases = 0;
  // The text image's top of every redraw, in order.
  std::vector<int32_t> draws;
};

}  // namespace orvane::test_support
