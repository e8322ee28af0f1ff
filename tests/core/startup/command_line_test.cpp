#include "core/startup/command_line.h"

#include <gmock/gmock.h>

#include "core/system/settings_file.h"
#include "core/system/settings_names.h"

namespace orvane {
namespace {

using ::testing::HasSubstr;

TEST(CommandLineTest, OnlyALoneHelpOrVersionIsAnsweredEveryOtherLineStartsTheGuide) {
  EXPECT_EQ(RequestOf({"--help"}), CommandLineRequest::Help);
  EXPECT_EQ(RequestOf({"--version"}), CommandLineRequest::Version);
  const std::vector<std::vector<std::string>> starts = {
      {}, {"-i"}, {"--help", "-i"}, {"-I", "--version"}, {"--help", "--version"},
      {"--HELP"}, {"-h"}, {"--help "}, {""}};
  for (const std::vector<std::string>& arguments : starts) {
    EXPECT_EQ(RequestOf(arguments), CommandLineRequest::Start) << ::testing::PrintToString(arguments);
  }
}

TEST(CommandLineTest, TheHelpsExampleReadsBackAsTheSettingsItNames) {
  const std::string help = HelpText("/home/ann/.config/ORVANE/Guide.ini");

  EXPECT_THAT(help, HasSubstr("Settings file: /home/ann/.config/ORVANE/Guide.ini\n"));
  EXPECT_THAT(help, HasSubstr("CD%2A=/path/to/cd/\n"));
  // Read as the guide reads its file, the help yields the example's CD folder.
  EXPECT_EQ(SettingsFile(help).Value(kForceSection, "CD*"), "/path/to/cd/");
}

}  // namespace
}  // namespace orvane
