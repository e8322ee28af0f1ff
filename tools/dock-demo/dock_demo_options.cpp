#include "dock_demo_options.h"

#include <QCommandLineParser>

namespace orvane::dockdemo {

namespace {
std::optional<AppBarPlace> PlaceNamed(const QString& name) {
  if (name == "left") return AppBarPlace::EdgeLeft;
  if (name == "top") return AppBarPlace::EdgeTop;
  if (name == "right") return AppBarPlace::EdgeRight;
  if (name == "bottom") return AppBarPlace::EdgeBottom;
  if (name == "float") return AppBarPlace::EdgeFloat;
  return std::nullopt;
}
}  // namespace

std::optional<DockDemoOptions> ParseDockDemoOptions(const QStringList& arguments, std::string& error) {
  QCommandLineParser parser;
  const QCommandLineOption edges("edges", "Allowed places, as AllowedEdges bits (31: all).", "bits", "31");
  const QCommandLineOption edge("edge", "Where to start: left, top, right, bottom or float.", "place",
                                "right");
  const QCommandLineOption autoHide("auto-hide", "Hide on the edge until the pointer comes.");
  const QCommandLineOption step("size-step", "Sizing step in pixels; 0 keeps the size.", "pixels", "1");
  // Not "title": Qt takes -title for itself on X11.
  const QCommandLineOption caption("caption", "The window's caption.", "text", "Dock demo");
  parser.addOptions({edges, edge, autoHide, step, caption});
  const QCommandLineOption help = parser.addHelpOption();
  if (!parser.parse(arguments) || parser.isSet(help)) {
    error = (parser.errorText() + "\n" + parser.helpText()).trimmed().toStdString();
    return std::nullopt;
  }
  DockDemoOptions options;
  bool edgesOk = false;
  bool stepOk = false;
  options.allowedEdges = parser.value(edges).toInt(&edgesOk);
  options.sizeStep = parser.value(step).toInt(&stepOk);
  const std::optional<AppBarPlace> place = PlaceNamed(parser.value(edge));
  if (!edgesOk || !stepOk || !place) {
    error = parser.helpText().toStdString();
    return std::nullopt;
  }
  options.edge = *place;
  options.autoHide = parser.isSet(autoHide);
  options.caption = parser.value(caption).toStdString();
  return options;
}

}  // namespace orvane::dockdemo
