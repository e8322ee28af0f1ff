// DemoBar's clip playback: the clip at the head of the queue becomes its
// three files on the CD, handed to the player, the scroller and the flasher;
// the player's frames fire the flash cues.
#include "core/guide/demo_bar.h"

#include "core/media/scrolly.h"
#include "core/media/slider.h"
#include "core/media/video_player.h"
#include "core/system/message_boxes.h"
#include "core/widgets/soft_button.h"

namespace orvane {

void DemoBar::PlayClip(FlasherUse flasherUse) {
  const std::string mediaRoot = LocateMediaRoot();
  if (playQueue_.Empty()) return;
  const std::string head = playQueue_.Item(1);

  introductionDue_ = false;
  controls_.vid.Open(CdPath(mediaRoot, {"avis", head + "avi"}));
  controls_.vid.SetLooping(playback_.TestRunning);
  controls_.scrolly.SpeechFile(CdPath(mediaRoot, {"scripts", head + "spe"}));
  if (flasherUse == FlasherUse::New) flasher_ = std::make_unique<Flasher>();
  try {
    flasher_->FlashFile(CdPath(mediaRoot, {"flash", head + "fla"}));
  } catch (const std::exception&) {
    // A flash file that cannot be read: the clip plays without flashes.
  }
  playback_.NextCueFrame = flasher_->NextFlash(0);

  playback_.IsPlaying = false;
  playback_.SectionActive = true;
  Play();
}

void DemoBar::StopSection() {
  playback_.SectionActive = false;
  controls_.slider.Finish();
}

bool DemoBar::RequireSection() {
  if (!playback_.SectionActive) {
    ports_.boxes.Show("Please select a section to play videos.", MessageBoxIcon::Information,
                      MessageBoxButtons::Ok, kGuideMessageTitle);
  }
  return playback_.SectionActive;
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
  if (!loaded_ || frame != playback_.NextCueFrame) return;
  const int32_t button = flasher_->ButtonToFlash();
  // A cue naming no button is skipped and holds back the cues after it,
  // until a rewind or a slider move looks for the next one again.
  if (button < 0 || button >= kMenuButtonCount) return;
  controls_.sbOptions[static_cast<size_t>(button)]->Flash();
  playback_.NextCueFrame = flasher_->NextFlash(frame);
}

}  // namespace orvane
