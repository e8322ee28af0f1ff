#include "core/system/registry.h"

#include "core/basics/letter_case.h"

namespace orvane {

bool SameRegistryKey(std::string_view a, std::string_view b) { return LowerCase(a) == LowerCase(b); }

}  // namespace orvane
