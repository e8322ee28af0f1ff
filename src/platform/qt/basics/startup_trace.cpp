#include "platform/qt/basics/startup_trace.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace orvane::qt {
namespace {

// Seconds since the process started, on the clock the kernel dates it by.
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which may itself hold spaces.
  const auto afterName = text.rfind(')');
  if (afterName == std::string::npos) return 0;
  unsigned long long startTicks = 0;
  size_t position = afterName + 2;
  for (int index = 3; index <= 22 && position < text.size(); ++index) {
    const size_t end = text.find(' ', position);
    if (index == 22) startTicks = std::strtoull(text.substr(position, end - position).c_str(), nullptr, 10);
    position = end == std::string::npos ? text.size() : end + 1;
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

// The trace file; none when not tracing.
const char* TraceFile() {
  static const char* const kFile = [] {
    const char* file = std::getenv("ORVANE_STARTUP_TRACE");
    return file != nullptr && *file != '\0' ? file : nullptr;
  }();
  return kFile;
}

void Append(const char* stage, double secondsAgo = 0) {
  if (FILE* out = std::fopen(TraceFile(), "a")) {
    std::fprintf(out, "%.3f %s\n", SecondsSinceProcessStart() - secondsAgo, stage);
    std::fclose(out);
  }
}

// The player's stages noted in this round.
std::set<std::string>& PlayerStagesOfRound() {
  static std::set<std::string> marked;
  return marked;
}

}  // namespace

void MarkStartup(const char* stage) {
  static std::set<std::string> marked;
  if (TraceFile() != nullptr && marked.insert(stage).second) Append(stage);
}

void MarkClick() {
  if (TraceFile() == nullptr) return;
  PlayerStagesOfRound().clear();
  Append("click");
}

void MarkPlayerStage(const char* stage) {
  if (TraceFile() != nullptr && PlayerStagesOfRound().insert(stage).second) Append(stage);
}

void MarkPlayerStage(const char* stage, std::chrono::steady_clock::time_point reached) {
  if (TraceFile() == nullptr || !PlayerStagesOfRound().insert(stage).second) return;
  Append(stage, std::chrono::duration<double>(std::chrono::steady_clock::now() - reached).count());
}

void MarkPlayerStageAfter(const char* stage, const char* earlier) {
  if (TraceFile() != nullptr && PlayerStagesOfRound().contains(earlier)) MarkPlayerStage(stage);
}

void MarkStartupWhenIdle() {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher == nullptr) return;
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [connection] {
    MarkStartup("idle");
    QObject::disconnect(*connection);
  });
}

}  // namespace orvane::qt
