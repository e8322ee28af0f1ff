// What the guide's command line asks for before anything starts: the help
// and the version are answered on the output; every other command line
// starts the guide, which reads its one switch (-i) from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum class CommandLineRequest { Start, Help, Version };

// arguments: the program's arguments, without its name. Only a command line
// of exactly "--help" or "--version" asks for those, so no command line that
// started the guide before means anything else now.
CommandLineRequest RequestOf(const std::vector<std::string>& arguments);

// The help: what the guide is, its switch, and the settings a user may write
// in settingsFile (this user's settings file) with the file's own spelling.
std::string HelpText(std::string_view settingsFile);

// "ORVANE Guide" and the version, on one line.
std::string VersionText(std::string_view version);

}  // namespace orvane
