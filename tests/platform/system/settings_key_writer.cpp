// Another writer of the settings store, for the test of writers at once:
// stores COUNT keys named PREFIX0, PREFIX1, ... in the folder given.
#include <QString>
#include <string>

#include "platform/qt/system/qt_settings_store.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  orvane::qt::QtSettingsStore store(QString::fromLocal8Bit(argv[1]));
  const std::string prefix = argv[2];
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) store.SaveSetting("Guide", "AppData", prefix + std::to_string(i), "True");
  return 0;
}
