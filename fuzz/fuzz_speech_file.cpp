// A speech file of any bytes: read or refused with SpeechFileError, nothing else.
#include "core/media/speech_file.h"
#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static orvane::fuzz::InputFile file;
  try {
    const std::vector<orvane::ScriptLine> lines = orvane::ReadSpeechFile(file.Write(data, size));
    if (lines.size() > size) __builtin_trap();  // a line per non-empty file line at most
  } catch (const orvane::SpeechFileError&) {
  }
  return 0;
}
