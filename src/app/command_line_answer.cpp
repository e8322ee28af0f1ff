#include "app/command_line_answer.h"

#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "core/startup/command_line.h"
#include "core/system/settings_store.h"
#include "platform/qt/system/qt_settings_store.h"

namespace orvane::app {

bool AnswerCommandLine(int argc, char** argv) {
  switch (RequestOf(std::vector<std::string>(argv + 1, argv + argc))) {
    case CommandLineRequest::Start:
      return false;
    case CommandLineRequest::Help: {
      const QString file = qt::QtSettingsStore().FileOf(kSettingsApplication);
      std::fputs(HelpText(QFile::encodeName(file).toStdString()).c_str(), stdout);
      return true;
    }
    case CommandLineRequest::Version:
      std::fputs(VersionText(ORVANE_VERSION).c_str(), stdout);
      return true;
  }
  return false;
}

}  // namespace orvane::app
