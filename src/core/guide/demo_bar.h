// The main window's logic: the guide's state, its start-up and its handlers.
#pragma once

#include <string>

#include "core/basics/one_based_list.h"
#include "core/docking/app_bar.h"

namespace orvane {

class AppBarForm;
class DemoBarView;
class MessageBoxes;
class SettingsStore;
class SystemServices;

// The ports DemoBar works through; DemoBar does not own them.
struct DemoBarPorts {
  SettingsStore& settings;
  SystemServices& services;
  MessageBoxes& boxes;
  DemoBarView& view;
  AppBarPorts docking;
  AppBarForm& form;  // the main window, as the form docked on the screen's edge
};

class DemoBar {
 public:
  explicit DemoBar(DemoBarPorts ports);

  // Fixes the candidate CD roots, loads the window and shows it. false when
  // no CD drive could be found: the message was shown and no window exists.
  bool Display();

  // The window's load and unload handlers.
  void FormLoad();
  void FormUnload();

  // Candidate CD roots, each ending with a separator.
  const OneBasedList<std::string>& CdRootList() const { return cdRootList_; }

 private:
  DemoBarPorts ports_;
  OneBasedList<std::string> cdRootList_;
  TAppBar AppBar;
};

}  // namespace orvane
