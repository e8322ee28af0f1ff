// The guide's main window on fakes of every port, with a CD of every clip in
// a temporary folder: a test states only what it cares about.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/guide/demo_bar.h"
#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/widgets/frm_tooltip.h"
#include "support/fake_demo_bar_view.h"
#include "support/fake_docking.h"
#include "support/fake_menu_buttons.h"
#include "support/fake_readiness.h"
#include "support/folder_system_services.h"
#include "support/fake_video_player.h"
#include "support/in_memory_registry.h"
#include "support/in_memory_settings_store.h"
#include "support/manual_timer.h"
#include "support/measuring_tooltip_view.h"
#include "support/message_box_recorder.h"
#include "support/recording_commentary_surface.h"
#include "support/recording_slider_view.h"
#include "support/scripted_question_window.h"
#include "support/temp_folder.h"

namespace orvane::test_support {

class FakeGuide {
 public:
  // Every clip is this long unless a test says otherwise.
  static constexpr int32_t kClipFrames = 30;

  FakeGuide();
  ~FakeGuide();

  // The CD's root, ending with a separator, and a file on it.
  const std::string& CdRoot() const { return cdRoot_; }
  std::string OnCd(std::string_view relative) const;
  // Replaces a clip's files; an empty flash text removes its flash file.
  void SetClip(std::string_view name, int32_t frames, std::string_view speech,
               std::string_view flash);
  void RemoveCdFile(std::string_view relative);

  // Forces the CD, then starts as the program does, with that command line.
  void Start(std::string_view commandLine = {});
  // The playing clip runs to its end; the guided steps follow.
  void EndClip() { vid.AdvanceToEnd(); }
  void Click(MenuButton button) { options[button].Click(); }
  // The heading's slide, tick by tick until it ends.
  void FinishSlide();
  std::vector<std::string> Queue() const;
  // The clip the player opened last, by its name ("introduction." for avis/introduction.avi).
  std::string OpenedClip() const;
  std::string AppData(const std::string& key) const;

  TempFolder folder;
  InMemorySettingsStore settings;
  FolderSystemServices services{folder.Path()};
  InMemoryRegistry registry;
  MessageBoxRecorder boxes;
  ScriptedQuestionWindow questions;
  FakeModemDetector modems;
  FakeHttpProbe http;
  FakeTestRunner tests;
  FakeDemoBarView view;
  FakeDocking docking;

  FakeVideoPlayer vid;
  RecordingCommentarySurface surface;
  ManualTimer scrollTimer;
  Scrolly scrolly{surface, scrollTimer};
  RecordingSliderView sliderView;
  Slider slider{sliderView, 15, 225, 300};
  FakeMenuButtons options;
  FakeSoftButton rewind{780, 450};
  FakeSoftButton play{780, 450};
  FakeSoftButton pause{780, 450};
  MeasuringTooltipView tipView;
  frmTooltip tips{tipView};
  ManualTimer tmr;

  DemoBar bar;

 private:
  std::string cdRoot_;
};

}  // namespace orvane::test_support
