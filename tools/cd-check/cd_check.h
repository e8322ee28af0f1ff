// Checks a CD folder, the product CD or the sample one, for everything the
// guide reads from it: the marker and the report folder's icons, the
// installers, the report template, and the three files of every clip.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "commentary_fit.h"

namespace orvane::cdcheck {

enum class Severity { Error, Warning };

struct Finding {
  Severity severity;
  // The file as found under the CD root, with ":line" when one line is at
  // fault; empty when the message names its place itself.
  std::string where;
  std::string message;
};

// Every fault found, in the order of the checks. Names on the CD are matched
// without regard to letter case, as on the CD's own file system. A speech
// line that lineWidth measures wider than the commentary box shows is a
// warning: the box cuts it.
std::vector<Finding> CheckCd(const std::filesystem::path& root, const LineWidth& lineWidth);

// "where: error: message", or "error: message" without a place.
std::string Describe(const Finding& finding);

}  // namespace orvane::cdcheck
