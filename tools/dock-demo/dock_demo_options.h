// What the dock demo is told on its command line.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "core/docking/app_bar_types.h"

namespace orvane::dockdemo {

struct DockDemoOptions {
  int32_t allowedEdges = AllowAll;
  AppBarPlace edge = AppBarPlace::EdgeRight;
  bool autoHide = false;
  int32_t sizeStep = 1;
  std::string caption = "Dock demo";
};

// The options in arguments (the program's name first); empty, with what to
// say instead in error, when one is not understood or help is asked for.
std::optional<DockDemoOptions> ParseDockDemoOptions(const QStringList& arguments, std::string& error);

}  // namespace orvane::dockdemo
