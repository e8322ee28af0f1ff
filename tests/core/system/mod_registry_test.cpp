#include "core/system/mod_registry.h"

#include <gmock/gmock.h>

#include "support/in_memory_registry.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

TEST(ModRegistryTest, EnumerateValueNamesNeverClearsFirst) {
  const Names before = {"1", "2", "3", "4", "5"};
  const struct {
    const char* name;
    std::optional<Names> key;
    int32_t result;
    Names after;
  } cases[] = {
      {"missing key", std::nullopt, -1, before},
      {"empty key", Names{}, 0, before},
      {"one value", Names{"A"}, 1, {"A"}},
      {"three values", Names{"A", "B", "C"}, 3, {"A", "B", "C"}},
      {"five then two", Names{"A", "B"}, 2, {"A", "B"}},
  };
  for (const auto& c : cases) {
    test_support::InMemoryRegistry registry;
    if (c.key) registry.keys[kDialUpEntriesKey] = *c.key;
    Names names = before;
    EXPECT_EQ(EnumerateValueNames(registry, RegistryHive::CurrentUser, kDialUpEntriesKey, names),
              c.result)
        << c.name;
    EXPECT_EQ(names, c.after) << c.name;
  }
}

TEST(ModRegistryTest, KeysAreTheSameWhateverTheirLetterCase) {
  EXPECT_TRUE(SameRegistryKey(kDialUpEntriesKey, "remoteaccess\\ADDRESSES"));
  EXPECT_TRUE(SameRegistryKey("", ""));
  EXPECT_FALSE(SameRegistryKey(kDialUpEntriesKey, "RemoteAccess\\Addresses\\"));
  EXPECT_FALSE(SameRegistryKey(kDialUpEntriesKey, "RemoteAccess/Addresses"));
  // Only A to Z fold: other letters are compared as written.
  EXPECT_FALSE(SameRegistryKey("\xC3\x84", "\xC3\xA4"));
}

TEST(ModRegistryTest, RunOnceCommandWrittenTwiceLeavesTheSecond) {
  test_support::InMemoryRegistry registry;
  EXPECT_TRUE(AddRunOnceCommand(registry, "/opt/guide/orvane-guide", {}));
  EXPECT_TRUE(AddRunOnceCommand(registry, "/opt/my guide/orvane-guide", {"-i"}));
  EXPECT_THAT(registry.runOnce, ElementsAre(std::pair<const std::string, RunOnceCommand>(
                                    "Guide", {"/opt/my guide/orvane-guide", {"-i"}})));

  registry.runOnceFails = true;
  EXPECT_FALSE(AddRunOnceCommand(registry, "x", {}));
}

}  // namespace
}  // namespace orvane
