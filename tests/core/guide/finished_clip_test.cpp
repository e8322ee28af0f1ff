#include "core/guide/finished_clip.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FinishedClipTest, TheNameInAnyLetterCaseDecides) {
  const struct {
    const char* name;
    FinishedClip end;
  } cases[] = {
      {"credits.", FinishedClip::Credits},
      {"Credits.", FinishedClip::Credits},
      {"CREDITS.", FinishedClip::Credits},
      {"getting connected hardware 1.", FinishedClip::Hardware},
      {"Getting Connected ISP Overview.", FinishedClip::IspOverview},
      {"getting connected ISP dont know.", FinishedClip::IspDontKnow},
      {"getting connected ISP no.", FinishedClip::FreeAccessOffer},
      {"getting connected ISP dont know post NO part2.", FinishedClip::FreeAccessOffer},
      {"HWDetect3.", FinishedClip::TestClip},
      {"hwdetect3.", FinishedClip::TestClip},
      {"getting connected found modem 1.", FinishedClip::FoundModem},
      {"getting connected found modem 2.", FinishedClip::HardwareDone},
      {"getting connected no modem.", FinishedClip::HardwareDone},
      {"you'll see that some.", FinishedClip::MoreTestsQuestion},
      {"YOU'LL SEE THAT SOME.", FinishedClip::MoreTestsQuestion},
      {"getting connected ISP dont know post NO part1.", FinishedClip::Other},
      {"getting connected ISP dont know post YES.", FinishedClip::Other},
      {"getting connected ISP yes.", FinishedClip::Other},
      {"introduction.", FinishedClip::Other},
      {"credits", FinishedClip::Other},
      {" credits.", FinishedClip::Other},
      {"", FinishedClip::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyFinishedClip(c.name), c.end) << c.name;
}

}  // namespace
}  // namespace orvane
