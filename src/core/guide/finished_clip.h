// What the end of a clip does, decided by the clip's name alone.
#pragma once

#include <string_view>

namespace orvane {

enum class FinishedClip {
  Credits,            // the guide closes
  Hardware,           // test run 1: the modem
  IspOverview,        // the internet-access question
  IspDontKnow,        // test run 3: dial-up entries and the telephone line
  FreeAccessOffer,    // the free-access offer; the section ends
  TestClip,           // the test clip ended: follow-up clips by the test run
  FoundModem,         // the test clip once more, as run 2, without a test
  HardwareDone,       // the report; the section ends
  MoreTestsQuestion,  // the question whether to run more tests: test run 4
  Other,              // the next queued clip, or the section ends
};

// Compares the name in lower case with the special names, first match first.
FinishedClip ClassifyFinishedClip(std::string_view clipName);

}  // namespace orvane
