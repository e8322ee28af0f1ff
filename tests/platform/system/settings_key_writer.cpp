// Another writer of the settings store, for the test of writers at once:
// stores COUNT keys named PREFIX0, PREFIX1, ... in the folder given, waiting
// at most LOCK_WAIT_MS for another writer's lock.
#include <QString>
#include <chrono>
#include <string>

#include "platform/qt/system/qt_settings_store.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  orvane::qt::QtSettingsStore store(QString::fromLocal8Bit(argv[1]), std::chrono::milliseconds(std::stoi(argv[4])));
  const std::string prefix = argv[2];
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) store.SaveSetting("Guide", "AppData", prefix + std::to_string(i), "True");
  return 0;
}
