// Where the player sends the sound, best first.
#pragma once

#include <string>

namespace orvane {

// The desktop's sound server, then the sound card when the machine has one,
// else silence: a machine without an audio device plays the pictures as usual
// and the sound library is not asked for a card that is not there. In mpv's
// "ao" list form.
std::string PlayerAudioOutputs(bool hasSoundCard);

}  // namespace orvane
