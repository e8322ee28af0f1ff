#include "core/media/audio_outputs.h"

#include <gtest/gtest.h>

namespace orvane::test_support {
namespace {

TEST(PlayerAudioOutputsTest, AsksForTheSoundCardOnlyWhenThereIsOne) {
  EXPECT_EQ(PlayerAudioOutputs(true), "pulse,alsa,null");
  EXPECT_EQ(PlayerAudioOutputs(false), "pulse,null");
}

}  // namespace
}  // namespace orvane::test_support
