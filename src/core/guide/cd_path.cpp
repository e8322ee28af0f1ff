#include "core/guide/cd_path.h"

#include "core/basics/path.h"
#include "core/system/system_services.h"

namespace orvane {

std::string CdPath(SystemServices& services, const std::string& mediaRoot,
                   std::initializer_list<std::string_view> parts) {
  std::string path = mediaRoot;
  for (const std::string_view part : parts) path = JoinPath(path, part);
  return services.ActualPath(path);
}

}  // namespace orvane
