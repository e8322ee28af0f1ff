// Checks a CD folder, the product CD or the sample one, for everything the
// guide reads from it: the marker and the report folder's icons, the
// installers, the report template, and the three files of every clip.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "commentary_fit.h"

namespace orvane::cdcheck {

enum class Severity { Error, Warning };

// What a finding says, whatever the numbers in it: findings of one kind in
// one file are alike, however many lines they name.
enum class FindingKind {
  NotAFolder,
  Missing,
  Unloadable,
  NoPlaceholder,
  NoVideoFrames,
  BadVideo,
  NoSpeechLine,
  OneSpeechLine,
  FrameBeforeStart,
  SameFrame,
  FrameBackwards,
  LineAfterClip,
  LineTooWide,
  NoCue,
  NoSuchButton,
  CueBeforeStart,
  CueBackwards,
  CueAfterClip,
};

struct Finding {
  Severity severity;
  FindingKind kind;
  // The file as found under the CD root, with ":line" when one line is at
  // fault; empty when the message names its place itself.
  std::string where;
  std::string message;
};

// How many findings of each severity a check made, the ones left unshown included.
struct FindingCount {
  size_t errors = 0;
  size_t warnings = 0;
};

// How many findings of one kind in one file are shown. The rest are only
// counted, and once the file is done one more finding of that kind says how
// many there were: a file at fault on every line takes a few lines, not millions.
inline constexpr size_t kShownAlike = 5;

using FindingSink = std::function<void(const Finding& finding)>;

// Hands each fault to found as soon as it is found, in the order of the
// checks, and counts them all. Names on the CD are matched without regard to
// letter case, as on the CD's own file system. A speech line that lineWidth
// measures wider than the commentary box shows is a warning: the box cuts it.
FindingCount CheckCd(const std::filesystem::path& root, const LineWidth& lineWidth, const FindingSink& found);

// "where: error: message", or "error: message" without a place.
std::string Describe(const Finding& finding);

}  // namespace orvane::cdcheck
