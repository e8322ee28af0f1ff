// The guide was designed with "MS Sans Serif", which Linux desktops rarely
// have; this is where its stand-in is chosen.
#pragma once

#include <QFont>

namespace orvane::qt {

// Liberation Sans (Arial's metrics, the nearest common relative of MS Sans
// Serif's shapes), else Arial, else DejaVu Sans; at the default size.
QFont ClosestToMsSansSerif();

}  // namespace orvane::qt
