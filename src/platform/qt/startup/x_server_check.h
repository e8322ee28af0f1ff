// Whether an X server can be opened, asked before Qt opens it: Qt ends in a
// fatal error where it cannot.
#pragma once

#include <string>

namespace orvane::qt {

// True when the X server that name names accepts a connection within
// kXServerAnswerTime. One that has not answered by then is left to answer
// on a thread of its own, which closes the connection if it ever does.
bool XServerOpens(const std::string& name);

}  // namespace orvane::qt
