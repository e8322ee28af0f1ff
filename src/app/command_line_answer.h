// The command lines the program answers on its output instead of starting.
#pragma once

namespace orvane::app {

// Prints the help or the version when the command line asks for one and
// returns true: the program then ends, having needed no display, opened no
// window and taken no instance lock. Any other command line gives false.
bool AnswerCommandLine(int argc, char** argv);

}  // namespace orvane::app
