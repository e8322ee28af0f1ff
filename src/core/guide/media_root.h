// The product's CD: the roots it may be in, fixed at start-up; the one that
// holds it now, which the user is asked for until it is back; and paths on
// it, spelled as the CD spells them. DemoBar fixes and forgets the roots and
// plays clips and starts installers from the CD; ReportWriter copies the
// report's folder, template and icon from it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/basics/one_based_list.h"

namespace orvane {

class MessageBoxes;
class SettingsStore;
class SystemServices;

// The ports the CD is found through; MediaRoot does not own them.
struct MediaRootPorts {
  SettingsStore& settings;
  SystemServices& services;
  MessageBoxes& boxes;
};

class MediaRoot {
 public:
  explicit MediaRoot(MediaRootPorts ports) : ports_(ports) {}

  // The roots the CD may be in: "Force" "CD*", else the drive letter of
  // "Force" "CD", else the mounted optical drives. false when there are none.
  bool FixCdRoots();
  // The window's unload.
  void ForgetCdRoots() { cdRootList_.Clear(); }

  // The root that holds the product's files now, without asking; none when
  // none does. The root found is the first one tried next time.
  std::optional<std::string> Find();
  // The same, asking for the CD until a root holds them.
  std::string Locate();
  // parts joined under root, spelled as the CD spells them.
  std::string CdPath(const std::string& root, std::initializer_list<std::string_view> parts) const;

  const OneBasedList<std::string>& CdRootsForTest() const { return cdRootList_; }

 private:
  MediaRootPorts ports_;
  OneBasedList<std::string> cdRootList_;
};

}  // namespace orvane
