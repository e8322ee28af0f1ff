// Every clip the guide can queue, by its ClipName: the base name shared by
// its video, speech and flash files on the CD. The guide queues these names
// and the CD checker looks for them, so they are written here only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::clips {

// Queued by the section menu.
inline constexpr std::string_view kIntroduction = "introduction.";
inline constexpr std::string_view kCredits = "credits.";
inline constexpr std::string_view kConnectOverview = "Getting Connected Overview.";
inline constexpr std::string_view kHardware = "getting connected hardware 1.";
inline constexpr std::string_view kIspOverview = "getting connected ISP overview.";
inline constexpr std::string_view kOptimiseDoneTests = "welcome optimise done tests.";
inline constexpr std::string_view kOptimiseFirst = "One b.";
inline constexpr std::string_view kOptimiseTips = "well thats the, take 2.";
inline constexpr std::string_view kOptimiseMoreTests = "you'll see that some.";
// "byow1." to "byow8." and "iecom1." to "iecom5.": the two walk-throughs.
inline constexpr int16_t kSiteSteps = 8;
inline constexpr int16_t kOrderingSteps = 5;
std::string SiteStep(int16_t step);
std::string OrderingStep(int16_t step);

// Queued by the guided steps.
inline constexpr std::string_view kTestClip = "HWDetect3.";
inline constexpr std::string_view kIspYes = "getting connected ISP yes.";
inline constexpr std::string_view kIspNo = "getting connected ISP no.";
inline constexpr std::string_view kIspDontKnow = "getting connected ISP dont know.";
inline constexpr std::string_view kNoModem = "getting connected no modem.";
inline constexpr std::string_view kFoundModem1 = "getting connected found modem 1.";
inline constexpr std::string_view kFoundModem2 = "getting connected found modem 2.";
inline constexpr std::string_view kIspDontKnowYes = "getting connected ISP dont know post YES.";
inline constexpr std::string_view kIspDontKnowNo1 = "getting connected ISP dont know post NO part1.";
inline constexpr std::string_view kIspDontKnowNo2 = "getting connected ISP dont know post NO part2.";
inline constexpr std::string_view kIfYouAreHappy = "IF you are happy.";

// All of them, each once: what each menu button's row may queue, by index,
// then the guided steps'. A button's new clip is in its row, so it is here too.
std::vector<std::string> AllClipNames();

}  // namespace orvane::clips
