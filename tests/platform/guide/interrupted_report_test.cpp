// A report page whose writing is cut short, here by a file-size limit the
// way a full disk would, leaves the page it was to replace whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/basics/text_file.h"
#include "platform/file_size_limit.h"
#include "support/fake_guide.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(InterruptedReportTest, TheOldPageStaysWholeAndNothingIsLeftBeside) {
  test_support::FakeGuide guide;
  guide.Start();
  const fs::path folder = fs::path(guide.services.programFilesFolder) / "orvane";
  const fs::path page = folder / "TelvarroToolkitReport.htm";
  guide.bar.WriteReport();
  const std::string oldPage = Bytes(page);
  ASSERT_FALSE(oldPage.empty());

  // A template far larger than the limit the writing child runs under.
  std::ofstream(guide.OnCd("flash/TelvarroToolkitReport.fla"), std::ios::binary)
      << std::string(256 * 1024, 'x') << "\r\n***ISP***\r\n";
  const std::optional<bool> reported = qt::UnderFileSizeLimit(64 * 1024, [&] {
    try {
      guide.bar.WriteReport();
    } catch (const TextFileError&) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(reported.has_value());
  EXPECT_TRUE(*reported) << "the cut-short write was not reported";
  EXPECT_EQ(Bytes(page), oldPage);
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
}

}  // namespace
}  // namespace orvane
