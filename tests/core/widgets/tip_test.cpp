// What a button with a tip says of itself to a screen reader.
#include "core/widgets/tip.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TipTest, TheDescriptionIsTheMessageThenTheRunningTimeOnItsOwnLine) {
  EXPECT_EQ(TipDescription({"For beginners and advanced.\r\n\r\nBuild sites.", "Running time about 15 mins"}),
            "For beginners and advanced.\n\nBuild sites.\nRunning time about 15 mins");
  EXPECT_EQ(TipDescription({"Closes this guide", ""}), "Closes this guide");
}

}  // namespace
}  // namespace orvane
