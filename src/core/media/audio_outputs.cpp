#include "core/media/audio_outputs.h"

namespace orvane {

std::string PlayerAudioOutputs(bool hasSoundCard) { return hasSoundCard ? "pulse,alsa,null" : "pulse,null"; }

}  // namespace orvane
