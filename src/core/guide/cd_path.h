// Paths on the CD.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvane {

class SystemServices;

// The parts joined under mediaRoot, spelled as the CD spells them.
std::string CdPath(SystemServices& services, const std::string& mediaRoot,
                   std::initializer_list<std::string_view> parts);

}  // namespace orvane
