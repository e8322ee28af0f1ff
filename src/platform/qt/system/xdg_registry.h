// The registry's two uses on a Linux desktop: dial-up entries are the PPP
// peers and NetworkManager's mobile and PPPoE connections; the run-once
// command is an XDG autostart entry that deletes itself when it runs.
#pragma once

#include <QString>
#include <string>

#include "core/system/registry.h"

namespace orvane::qt {

struct RegistryPaths {
  QString pppPeers;
  QString networkManagerConnections;
  // The file system's own bytes, whatever they hold.
  std::string autostart;
  // /etc/ppp/peers, NetworkManager's system connections and the user's
  // XDG autostart folder.
  static RegistryPaths Default();
};

class XdgRegistry : public Registry {
 public:
  explicit XdgRegistry(RegistryPaths paths = RegistryPaths::Default());

  // Only the dial-up entries key exists; any other key cannot be opened.
  // The entries key cannot be opened when neither folder exists.
  std::optional<std::vector<std::string>> ValueNames(RegistryHive hive,
                                                     const std::string& subKey) override;
  // The entry's Exec runs a fixed script that deletes the entry and then
  // executes the program, every path and argument a quoted word of its own,
  // its bytes kept exactly whatever they are. The entry has a name of the
  // guide's own; a file of that name that the guide did not write is never
  // replaced (false).
  bool WriteRunOnce(const std::string& name, const RunOnceCommand& command) override;

  // The autostart entry that runs command once under name.
  std::string RunOnceEntryPath(const std::string& name) const;

 private:
  RegistryPaths paths_;
};

}  // namespace orvane::qt
