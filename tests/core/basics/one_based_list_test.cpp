#include "core/basics/one_based_list.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(OneBasedListTest, CountsFromOne) {
  OneBasedList<std::string> list{"a", "b", "c"};
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(1), "a");
  list.Remove(1);
  EXPECT_EQ(list.Item(1), "b");
  list.Add("d");
  list.MoveToFront(3);
  EXPECT_EQ(list, (OneBasedList<std::string>{"d", "b", "c"}));
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace orvane
