#include "cd_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "avi_frame_count.h"
#include "core/basics/letter_case.h"
#include "core/basics/path.h"
#include "core/basics/text_file.h"
#include "core/guide/clip_names.h"
#include "core/guide/menu_buttons.h"
#include "core/guide/report_template.h"
#include "core/media/scrolly.h"
#include "core/media/speech_file.h"
#include "core/widgets/flash_file.h"

namespace orvane::cdcheck {
namespace {

namespace fs = std::filesystem;

// The line numbers, counted from 1, of the file lines that a reader turns
// into entries, in order: entry k of its result came from line k here.
template <typename Keeps>
std::vector<size_t> KeptLineNumbers(const std::vector<std::string>& lines, Keeps keeps) {
  std::vector<size_t> numbers;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (keeps(lines[index])) numbers.push_back(index + 1);
  }
  return numbers;
}

bool IsSpeechLine(const std::string& line) { return !line.empty(); }

// A flash file's cue lines: three characters or more, not a "//" comment.
// Lines arrive as UTF-8, so characters are counted as code points.
bool IsCueLine(const std::string& line) {
  const auto characters = std::count_if(line.begin(), line.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return characters >= 3 && !line.starts_with("//");
}

Severity SeverityOf(FindingKind kind) {
  switch (kind) {
    case FindingKind::OneSpeechLine:
    case FindingKind::LineTooWide:
    case FindingKind::NoCue: return Severity::Warning;
    default: return Severity::Error;
  }
}

class Checker {
 public:
  Checker(fs::path root, LineWidth lineWidth, const FindingSink& found)
      : root_(std::move(root)), lineWidth_(std::move(lineWidth)), found_(found) {}

  FindingCount Run() {
    std::error_code error;
    if (!fs::is_directory(root_, error)) {
      Report(FindingKind::NotAFolder, "", root_.string() + " is not a folder");
      return count_;
    }
    Find("ORVANE", "the marker that tells the guide this is its CD");
    Find("ORVANE/orvaneicon.ico", "the icon of the report's desktop shortcut");
    Find("ORVANE/tolmer.ico", "the icon of the provider's desktop shortcut");
    Find("orvane/bin/msdun13.exe", "the dial-up networking installer");
    Find("dornelisp/ie5setup.exe", "the free-access installer");
    if (const auto file = Find("flash/TelvarroToolkitReport.fla", "the report template")) {
      InFile(*file, [&] { CheckTemplate(*file); });
    }
    for (const std::string& name : clips::AllClipNames()) CheckClip(name);
    return count_;
  }

 private:
  // Every finding is counted; inside a file only the first kShownAlike of a kind are handed on.
  void Report(FindingKind kind, std::string where, std::string message) {
    const Severity severity = SeverityOf(kind);
    ++(severity == Severity::Error ? count_.errors : count_.warnings);
    if (inFile_ && ++alike_[kind] > kShownAlike) return;
    found_({severity, kind, std::move(where), std::move(message)});
  }

  // Runs check, whose findings are all about file, then says of each kind
  // that was held back how many more there were.
  template <typename Check>
  void InFile(const fs::path& file, Check check) {
    inFile_ = true;
    check();
    inFile_ = false;
    for (const auto& [kind, count] : alike_) {
      if (count > kShownAlike) {
        found_({SeverityOf(kind), kind, Where(file), "and " + std::to_string(count - kShownAlike) + " more like this"});
      }
    }
    alike_.clear();
  }

  std::string Where(const fs::path& file, size_t line = 0) const {
    std::string where = file.lexically_relative(root_).generic_string();
    return line == 0 ? where : where + ":" + std::to_string(line);
  }

  // The file at relative ("/" between names) under the root, or a report that it is missing.
  std::optional<fs::path> Find(const std::string& relative, const std::string& what) {
    const fs::path wanted = root_ / relative;
    const fs::path found = CaseBlindPath(wanted.string());
    std::error_code error;
    if (!fs::exists(found, error)) {
      Report(FindingKind::Missing, relative, "missing: " + what);
      return std::nullopt;
    }
    return found;
  }

  // Reads a file through one of the core's readers; a failure is reported, not thrown.
  template <typename Read>
  auto Load(const fs::path& file, Read read) -> std::optional<decltype(read(file.string()))> {
    try {
      return read(file.string());
    } catch (const std::runtime_error& failure) {
      Report(FindingKind::Unloadable, "", std::string("the guide cannot load it: ") + failure.what());
      return std::nullopt;
    }
  }

  void CheckTemplate(const fs::path& file) {
    const auto lines = Load(file, [](const std::string& path) { return ReadTextLines(path); });
    if (!lines) return;
    for (const ReportPlaceholder& placeholder : kReportPlaceholders) {
      const std::string wanted = LowerCase(placeholder.text);
      const bool found = std::any_of(lines->begin(), lines->end(), [&](const std::string& line) {
        return LowerCase(line).find(wanted) != std::string::npos;
      });
      if (!found) {
        Report(FindingKind::NoPlaceholder, Where(file),
               "the placeholder \"" + std::string(placeholder.text) + "\" is on no line: the report would not show it");
      }
    }
  }

  void CheckClip(const std::string& name) {
    std::optional<int32_t> frames;
    if (const auto video = Find("avis/" + name + "avi", "the video of clip \"" + name + "\"")) {
      try {
        frames = ReadAviFrameCount(video->string());
        if (*frames <= 0) Report(FindingKind::NoVideoFrames, Where(*video), "the video has no frames");
      } catch (const AviError& failure) {
        Report(FindingKind::BadVideo, Where(*video), failure.what());
      }
    }
    if (const auto speech = Find("scripts/" + name + "spe", "the speech file of clip \"" + name + "\"")) {
      InFile(*speech, [&] { CheckSpeech(name, *speech, frames); });
    }
    if (const auto flash = Find("flash/" + name + "fla", "the flash cue file of clip \"" + name + "\"")) {
      InFile(*flash, [&] { CheckFlash(*flash, frames); });
    }
  }

  void CheckSpeech(const std::string& name, const fs::path& file, std::optional<int32_t> frames) {
    const auto lines = Load(file, ReadSpeechFile);
    if (!lines) return;
    if (lines->empty()) {
      Report(FindingKind::NoSpeechLine, Where(file), "holds no commentary line");
      return;
    }
    if (lines->size() == 1) {
      Report(FindingKind::OneSpeechLine, Where(file), "holds one line only: the commentary never scrolls into view");
    }
    const std::vector<size_t> numbers = KeptLineNumbers(ReadTextLines(file.string()), IsSpeechLine);
    for (size_t k = 0; k < lines->size(); ++k) {
      const int32_t frame = (*lines)[k].Frame;
      const std::string where = Where(file, numbers[k]);
      if (frame < 0) Report(FindingKind::FrameBeforeStart, where, "frame " + std::to_string(frame) + " is before the first frame, 0");
      if (k > 0 && frame == (*lines)[k - 1].Frame) {
        Report(FindingKind::SameFrame, where,
               "frame " + std::to_string(frame) +
                   " is the frame of the line before: the commentary would stop scrolling here");
      } else if (k > 0 && frame < (*lines)[k - 1].Frame) {
        Report(FindingKind::FrameBackwards, where,
               "frame " + std::to_string(frame) + " comes before the line before it (frame " +
                   std::to_string((*lines)[k - 1].Frame) + "): lines must come in rising frame order");
      }
      if (frames && frame >= *frames) {
        Report(FindingKind::LineAfterClip, where,
               "starts at frame " + std::to_string(frame) + ", after the clip ends (" + std::to_string(*frames) +
                   " frames)");
      }
      if (const int32_t width = lineWidth_((*lines)[k].Text); width > Scrolly::kTextWidth) {
        Report(FindingKind::LineTooWide, where,
               "line " + std::to_string(numbers[k]) + " of clip \"" + name + "\" is " + std::to_string(width) +
                   " pixels wide, wider than the commentary box's " + std::to_string(Scrolly::kTextWidth) +
                   ": the box cuts it");
      }
    }
  }

  void CheckFlash(const fs::path& file, std::optional<int32_t> frames) {
    const auto cues = Load(file, ReadFlashFile);
    if (!cues) return;
    if (cues->empty()) {
      Report(FindingKind::NoCue, Where(file), "holds no cue: the clip flashes no button");
      return;
    }
    const std::vector<size_t> numbers = KeptLineNumbers(ReadTextLines(file.string()), IsCueLine);
    for (size_t k = 0; k < cues->size(); ++k) {
      const FlashCue& cue = (*cues)[k];
      const std::string where = Where(file, numbers[k]);
      const std::string frame = std::to_string(cue.Frame);
      if (cue.Button < 0 || cue.Button >= kMenuButtonCount) {
        Report(FindingKind::NoSuchButton, where,
               "button " + std::to_string(cue.Button) + " does not exist: the menu buttons are 0 to " +
                   std::to_string(kMenuButtonCount - 1));
      }
      if (cue.Frame <= 0) {
        Report(FindingKind::CueBeforeStart, where, "a cue at frame " + frame + " never flashes: cues count from frame 1");
      } else if (k > 0 && cue.Frame <= (*cues)[k - 1].Frame) {
        Report(FindingKind::CueBackwards, where,
               "a cue at frame " + frame + " after a cue at frame " + std::to_string((*cues)[k - 1].Frame) +
                   " never flashes: cues must come in rising frame order");
      }
      if (frames && cue.Frame >= *frames) {
        Report(FindingKind::CueAfterClip, where,
               "a cue at frame " + frame + " is after the clip ends (" + std::to_string(*frames) + " frames)");
      }
    }
  }

  fs::path root_;
  LineWidth lineWidth_;
  const FindingSink& found_;
  FindingCount count_;
  // Whether InFile runs, and how many findings of each kind its file has had so far.
  bool inFile_ = false;
  std::map<FindingKind, size_t> alike_;
};

}  // namespace

FindingCount CheckCd(const std::filesystem::path& root, const LineWidth& lineWidth, const FindingSink& found) {
  return Checker(root, lineWidth, found).Run();
}

std::string Describe(const Finding& finding) {
  std::string kind;
  switch (finding.severity) {
    case Severity::Error: kind = "error: "; break;
    case Severity::Warning: kind = "warning: "; break;
  }
  return (finding.where.empty() ? "" : finding.where + ": ") + kind + finding.message;
}

}  // namespace orvane::cdcheck
