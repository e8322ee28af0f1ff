// DemoBar's clip playback: the clip at the head of the queue becomes its
// three files on the CD, handed to the player, the scroller and the flash
// cues; the player's frames fire the cues.
#include "core/guide/demo_bar.h"

#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/media/video_player.h"
#include "core/system/message_boxes.h"
#include "core/widgets/soft_button.h"

namespace orvane {

void DemoBar::PlayClip(FlasherUse flasherUse) {
  const std::string root = mediaRoot_.Locate();
  if (playQueue_.Empty()) return;
  const std::string head = playQueue_.Item(1);

  introductionDue_ = false;
  controls_.vid.Open(mediaRoot_.CdPath(root, {"avis", head + "avi"}));
  controls_.vid.SetLooping(steps_.TestRunning);
  controls_.scrolly.SpeechFile(mediaRoot_.CdPath(root, {"scripts", head + "spe"}));
  playback_.CueClip(mediaRoot_.CdPath(root, {"flash", head + "fla"}), flasherUse);
  Play();
}

void DemoBar::StopSection() {
  playback_.EndSection();
  controls_.slider.Finish();
}

bool DemoBar::RequireSection() {
  if (!playback_.SectionActive()) {
    ports_.boxes.Show("Please select a section to play videos.", MessageBoxIcon::Information,
                      MessageBoxButtons::Ok, kGuideMessageTitle);
  }
  return playback_.SectionActive();
}

void DemoBar::PlayQueued() {
  controls_.slider.SetEnabled(true);
  PlayClip();
}

void DemoBar::ReplaceQueue(std::initializer_list<std::string_view> names) {
  playQueue_.Clear();
  for (const std::string_view name : names) Enqueue(name);
}

void DemoBar::vid_FrameChanged(int16_t frame) {
  if (!loaded_) return;
  playback_.FireCue(frame, [this](int32_t button) {
    controls_.sbOptions[static_cast<size_t>(button)]->Flash();
  });
}

}  // namespace orvane
