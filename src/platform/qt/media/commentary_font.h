// The commentary's font and the width of a line in it: the scroller draws in
// it, and the CD tools fit and check speech lines with the same measure.
#pragma once

#include <QFont>
#include <QString>

namespace orvane::qt {

// The closest installed match for "MS Sans Serif" with a character box 16
// pixels high, drawn without smoothing as that bitmap font was.
QFont CommentaryFont();

// The pixels a speech line takes across, drawn as the scroller draws it (an
// ampersand underlines the next character, two show one). Needs a Qt GUI
// application.
int CommentaryLineWidth(const QString& line);

}  // namespace orvane::qt
