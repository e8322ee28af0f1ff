// A flash file of any bytes: read or refused with FlashFileError, nothing else.
#include "core/widgets/flash_file.h"
#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static orvane::fuzz::InputFile file;
  try {
    const std::vector<orvane::FlashCue> cues = orvane::ReadFlashFile(file.Write(data, size));
    // A file without a cue is read as no cues; a cue is three characters at least.
    if (cues.size() > size / 3) __builtin_trap();
  } catch (const orvane::FlashFileError&) {
  }
  return 0;
}
