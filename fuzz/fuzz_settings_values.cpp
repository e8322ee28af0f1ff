// The settings file: any text is read, and a value stored under any section
// and key reads back byte for byte, in the same file and after it is written
// out and read again, while every other setting keeps its value; a leading
// byte-order mark changes nothing that is read and is written back.
#include <fuzzer/FuzzedDataProvider.h>

#include "core/system/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::string otherSection = input.ConsumeRandomLengthString(16);
  const std::string otherKey = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();

  orvane::SettingsFile file(text);
  const std::optional<std::string> other = file.Value(otherSection, otherKey);
  file.SetValue(section, key, value);
  if (file.Value(section, key) != value) __builtin_trap();
  const orvane::SettingsFile reread(file.Text());
  if (reread.Value(section, key) != value) __builtin_trap();
  const bool same = section == otherSection && key == otherKey;
  if (!same && reread.Value(otherSection, otherKey) != other) __builtin_trap();

  const std::string bom = "\xEF\xBB\xBF";
  if (!text.starts_with(bom) && orvane::SettingsFile(bom + text).Value(otherSection, otherKey) != other) {
    __builtin_trap();
  }
  if (orvane::SettingsFile(bom + reread.Text()).Text() != bom + reread.Text()) __builtin_trap();

  orvane::SettingsFile removed(reread.Text());
  removed.RemoveValue(section, key);
  if (removed.Value(section, key).has_value()) __builtin_trap();
  if (!same && removed.Value(otherSection, otherKey) != other) __builtin_trap();
  return 0;
}
