// The readiness tests, what they store, the overrides that force a result,
// and the report texts read from the store.
#include <gmock/gmock.h>

#include "core/guide/readiness.h"
#include "core/system/settings_store.h"
#include "support/fake_readiness.h"
#include "support/in_memory_registry.h"
#include "support/in_memory_settings_store.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kUnable = "Toolkit unable to detect this.";

// What the report shows for the placeholder, found by its text among the rows.
std::string ReportTextFor(const Readiness& readiness, std::string_view text) {
  for (const ReadinessCheckRow& row : kReadinessChecks) {
    for (const ReportPlaceholder& placeholder : ReportPlaceholdersOf(row)) {
      if (placeholder.text == text) return readiness.ReportText(row, placeholder);
    }
  }
  ADD_FAILURE() << "no check fills " << text;
  return {};
}

// The tests on the in-memory store and the fake detectors.
struct Bench {
  std::string AppData(const std::string& key) const {
    const auto found = settings.values.find({kSettingsApplication, "AppData", key});
    return found == settings.values.end() ? "(none)" : found->second;
  }

  test_support::InMemorySettingsStore settings;
  test_support::InMemoryRegistry registry;
  test_support::FakeModemDetector modems;
  test_support::FakeHttpProbe http;
  Readiness readiness{{.settings = settings, .registry = registry, .modems = modems, .http = http}};
};

// Every write and delete a whole round of tests and answers makes, in order:
// the settings file keeps its keys in the order they were first written.
TEST(ReadinessTest, ARoundOfTestsWritesTheSameKeysInTheSameOrder) {
  struct RecordingStore : test_support::InMemorySettingsStore {
    void SaveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override {
      writes.push_back(section + "/" + key + "=" + value);
      InMemorySettingsStore::SaveSetting(application, section, key, value);
    }
    void DeleteSetting(const std::string& application, const std::string& section,
                       const std::string& key) override {
      writes.push_back("delete " + section + "/" + key);
      InMemorySettingsStore::DeleteSetting(application, section, key);
    }
    std::vector<std::string> writes;
  } settings;
  test_support::InMemoryRegistry registry;
  test_support::FakeModemDetector modems;
  test_support::FakeHttpProbe http;
  Readiness readiness{{.settings = settings, .registry = registry, .modems = modems, .http = http}};
  settings.Set("Force", "Modem", "FALSE");
  settings.Set("Force", "Phone", "True");
  settings.Set("Force", "ISP", "1");
  modems.result = true;
  modems.names = {"Acme V.90", "Other 56k"};
  registry.keys["RemoteAccess\\Addresses"] = {"Vantry", "Other"};
  http.result = true;

  readiness.Detect(ReadinessCheck::Modem);
  readiness.Detect(ReadinessCheck::Isp);
  readiness.Detect(ReadinessCheck::PhoneLine);
  readiness.ApplyOverride(ReadinessCheck::Modem);
  readiness.ApplyOverride(ReadinessCheck::PhoneLine);
  readiness.ApplyOverride(ReadinessCheck::Isp);
  readiness.MarkTestsDone();
  readiness.RecordOwnAccess();
  readiness.RecordAnswer(ReadinessCheck::FreeAccess, true);
  registry.keys.clear();
  modems.result = false;
  modems.names.clear();
  http.result = false;
  readiness.Detect(ReadinessCheck::Modem);
  readiness.Detect(ReadinessCheck::Isp);
  readiness.Detect(ReadinessCheck::PhoneLine);
  readiness.RecordAnswer(ReadinessCheck::FreeAccess, false);

  EXPECT_THAT(settings.writes,
              ElementsAre("AppData/Modem=True", "AppData/Manu=Acme V.90", "AppData/ISP=Vantry",
                          "AppData/Phone=True", "delete Force/Modem", "delete Force/ISP",
                          "AppData/TestsDone=TRUE", "AppData/ISP=You said that you had internet access",
                          "AppData/FreeAccess=True", "AppData/Modem=False", "AppData/Manu=",
                          "AppData/ISP=You said that you had internet access", "AppData/Phone=False",
                          "AppData/FreeAccess=False"));
  const ReadinessResults& results = readiness.Results();
  EXPECT_FALSE(results.ModemFound);
  EXPECT_THAT(results.ModemNames, IsEmpty());
  EXPECT_FALSE(results.PhoneWorking);
  EXPECT_FALSE(results.IspFound);
  EXPECT_THAT(results.IspNames, ElementsAre("You said that you had internet access"));
  EXPECT_FALSE(results.MoreAboutFreeAccess);
}

// What the rows' static checks cannot see.
TEST(ReadinessTest, OnlyAFoundResultIsDetectedAndOverriddenAndItIsStored) {
  for (const ReadinessCheckRow& row : kReadinessChecks) {
    const auto index = static_cast<int>(row.check);
    if (row.detect == nullptr) {
      EXPECT_TRUE(row.overrideKey.empty()) << "an answer is not forced: row " << index;
    } else {
      EXPECT_FALSE(row.resultKey.empty() && row.nameKey.empty()) << "what is found is stored: row " << index;
    }
  }
}

TEST(ReadinessTest, ModemDetectionStoresItsResultAndTheFirstName) {
  const struct {
    const char* name;
    bool result;
    std::vector<std::string> names;
    bool fillNames;
    const char* storedModem;
    const char* storedManu;
  } cases[] = {
      {"two modems", true, {"Acme V.90", "Other 56k"}, true, "True", "Acme V.90"},
      {"none", false, {}, true, "False", ""},
      {"a modem but no names", true, {}, false, "True", ""},
  };
  for (const auto& c : cases) {
    Bench guide;
    guide.modems.result = c.result;
    guide.modems.names = c.names;
    guide.modems.fillNames = c.fillNames;
    guide.readiness.Detect(ReadinessCheck::Modem);
    EXPECT_EQ(guide.readiness.Results().ModemFound, c.result) << c.name;
    EXPECT_EQ(guide.AppData("Modem"), c.storedModem) << c.name;
    EXPECT_EQ(guide.AppData("Manu"), c.storedManu) << c.name;
  }
}

TEST(ReadinessTest, ProviderDetectionListsTheDialUpEntries) {
  const struct {
    const char* name;
    std::optional<std::vector<std::string>> entries;
    std::vector<std::string> namesBefore;
    bool found;
    std::vector<std::string> namesAfter;
    const char* storedIsp;
  } cases[] = {
      {"one entry", std::vector<std::string>{"Vantry"}, {}, true, {"Vantry"}, "Vantry"},
      {"an empty key keeps the names", std::vector<std::string>{}, {"Old"}, false, {"Old"}, "Old"},
      {"no key after the user said so",
       std::nullopt,
       {"You said that you had internet access"},
       false,
       {"You said that you had internet access"},
       "You said that you had internet access"},
      {"no key, nothing known", std::nullopt, {}, false, {}, ""},
  };
  for (const auto& c : cases) {
    Bench guide;
    if (c.entries) guide.registry.keys["RemoteAccess\\Addresses"] = *c.entries;
    ReadinessResults before;
    before.IspNames = c.namesBefore;
    guide.readiness.SetResultsForTest(before);
    guide.readiness.Detect(ReadinessCheck::Isp);
    EXPECT_EQ(guide.readiness.Results().IspFound, c.found) << c.name;
    EXPECT_EQ(guide.readiness.Results().IspNames, c.namesAfter) << c.name;
    EXPECT_EQ(guide.AppData("ISP"), c.storedIsp) << c.name;
  }
}

TEST(ReadinessTest, PhoneLineTestRequestsTheAddressAndStoresTheAnswer) {
  Bench guide;
  guide.http.result = true;
  guide.readiness.Detect(ReadinessCheck::PhoneLine);
  EXPECT_TRUE(guide.readiness.Results().PhoneWorking);
  EXPECT_EQ(guide.AppData("Phone"), "True");

  guide.settings.Set("Network", "PhoneTestAddress", "http://127.0.0.1:8080/");
  guide.http.result = false;
  guide.readiness.Detect(ReadinessCheck::PhoneLine);
  EXPECT_FALSE(guide.readiness.Results().PhoneWorking);
  EXPECT_EQ(guide.AppData("Phone"), "False");
  EXPECT_THAT(guide.http.requests,
              ElementsAre("http://network-test.debian.org/nm", "http://127.0.0.1:8080/"));
}

TEST(ReadinessTest, AnOverrideForcesTheResultOnceOrEveryTimeByItsLetterCase) {
  const struct {
    const char* forced;
    bool applied;
    bool result;
    bool keyStays;
  } cases[] = {
      {"TRUE", true, true, false}, {"FALSE", true, false, false}, {"1", true, true, false},
      {"0", true, false, false},   {"True", true, true, true},    {"False", true, false, true},
      {"yes", false, false, true}, {"", false, false, false},
  };
  for (const auto& c : cases) {
    Bench guide;
    guide.settings.Set("AppData", "Modem", "False");
    if (*c.forced != '\0') guide.settings.Set("Force", "Modem", c.forced);
    guide.readiness.ApplyOverride(ReadinessCheck::Modem);
    EXPECT_EQ(guide.readiness.Results().ModemFound, c.result) << c.forced;
    if (c.applied && c.result) {
      EXPECT_THAT(guide.readiness.Results().ModemNames, ElementsAre("Overridden modem detection"));
    } else {
      EXPECT_THAT(guide.readiness.Results().ModemNames, IsEmpty()) << c.forced;
    }
    EXPECT_EQ(guide.settings.Has("Force", "Modem"), c.keyStays) << c.forced;
    // The stored results, and so the report, keep what the tests found.
    EXPECT_EQ(guide.AppData("Modem"), "False") << c.forced;
  }
}

TEST(ReadinessTest, TheThreeOverridesShareTheRule) {
  Bench guide;
  ReadinessResults found;
  found.ModemNames = {"Acme"};
  found.IspNames = {"Vantry"};
  found.IspFound = true;
  found.PhoneWorking = true;
  guide.readiness.SetResultsForTest(found);
  guide.settings.Set("Force", "ISP", "TRUE");
  guide.settings.Set("Force", "Phone", "False");
  guide.settings.Set("Force", "Modem", "maybe");

  for (int pass = 0; pass < 2; ++pass) {
    guide.readiness.ApplyOverride(ReadinessCheck::Isp);
    guide.readiness.ApplyOverride(ReadinessCheck::PhoneLine);
    guide.readiness.ApplyOverride(ReadinessCheck::Modem);
  }
  EXPECT_THAT(guide.readiness.Results().IspNames, ElementsAre("Overridden ISP Detection"));
  EXPECT_FALSE(guide.readiness.Results().PhoneWorking);
  EXPECT_THAT(guide.readiness.Results().ModemNames, ElementsAre("Acme"));
  EXPECT_FALSE(guide.settings.Has("Force", "ISP"));
  EXPECT_TRUE(guide.settings.Has("Force", "Phone"));
  EXPECT_TRUE(guide.settings.Has("Force", "Modem"));

  guide.settings.Set("Force", "ISP", "0");
  guide.readiness.ApplyOverride(ReadinessCheck::Isp);
  EXPECT_FALSE(guide.readiness.Results().IspFound);
  EXPECT_THAT(guide.readiness.Results().IspNames, IsEmpty());
}

TEST(ReadinessTest, TestsDoneIsStoredAsTrueInCapitals) {
  Bench guide;
  EXPECT_FALSE(guide.readiness.TestsAlreadyDone());
  guide.settings.Set("AppData", "TestsDone", "perhaps");
  EXPECT_FALSE(guide.readiness.TestsAlreadyDone());
  guide.readiness.MarkTestsDone();
  EXPECT_EQ(guide.AppData("TestsDone"), "TRUE");
  EXPECT_TRUE(guide.readiness.TestsAlreadyDone());
}

TEST(ReadinessTest, ReportTextsReadTheStoreAfresh) {
  const struct {
    const char* key;
    std::optional<std::string> stored;
    const char* placeholder;
    const char* expected;
  } cases[] = {
      {"Modem", "True", "***MODEM INSTALLED***", "Toolkit has detected a modem"},
      {"Modem", "-1", "***MODEM INSTALLED***", "Toolkit has detected a modem"},
      {"Modem", "yes", "***MODEM INSTALLED***", "Toolkit has not detected a modem"},
      {"Modem", std::nullopt, "***MODEM INSTALLED***", "Toolkit has not detected a modem"},
      {"Phone", "1", "***TELEPHONE LINE WORKING***", "Yes, your telephone line is working"},
      {"Phone", "0", "***TELEPHONE LINE WORKING***", "No, your telephone line is not working"},
      {"Phone", "yes", "***TELEPHONE LINE WORKING***", "No, your telephone line is not working"},
      {"FreeAccess", "True", "***YES/NO***", "Yes"},
      {"FreeAccess", std::nullopt, "***YES/NO***", "No"},
      {"ISP", "Vantry", "***ISP***", "Vantry"},
      {"ISP", "", "***ISP***", kUnable},
      {"ISP", std::nullopt, "***ISP***", kUnable},
  };
  for (const auto& c : cases) {
    Bench guide;
    if (c.stored) guide.settings.Set("AppData", c.key, *c.stored);
    EXPECT_EQ(ReportTextFor(guide.readiness, c.placeholder), c.expected)
        << c.key << "=" << c.stored.value_or("(none)");
  }
}

TEST(ReadinessTest, ModemModelNeedsAModemAndKeepsAnEmptyName) {
  const struct {
    std::optional<std::string> modem, manu;
    const char* expected;
  } cases[] = {
      {"True", "Acme V.90", "Acme V.90"},
      {"True", "", ""},
      {"True", std::nullopt, kUnable},
      {"False", "Acme V.90", kUnable},
      {std::nullopt, std::nullopt, kUnable},
  };
  for (const auto& c : cases) {
    Bench guide;
    if (c.modem) guide.settings.Set("AppData", "Modem", *c.modem);
    if (c.manu) guide.settings.Set("AppData", "Manu", *c.manu);
    EXPECT_EQ(ReportTextFor(guide.readiness, "***MODEM MANUFACTURER AND MODEL***"), c.expected);
  }
}

TEST(ReadinessTest, TheUsersAnswersAreStoredBesideTheResults) {
  Bench guide;
  guide.readiness.RecordOwnAccess();
  EXPECT_THAT(guide.readiness.Results().IspNames, ElementsAre("You said that you had internet access"));
  EXPECT_EQ(guide.AppData("ISP"), "You said that you had internet access");
  EXPECT_EQ(ReportTextFor(guide.readiness, "***ISP***"), "You said that you had internet access");

  for (const bool moreAbout : {true, false}) {
    guide.readiness.RecordAnswer(ReadinessCheck::FreeAccess, moreAbout);
    EXPECT_EQ(guide.readiness.Results().MoreAboutFreeAccess, moreAbout);
    EXPECT_EQ(guide.AppData("FreeAccess"), moreAbout ? "True" : "False");
    EXPECT_EQ(ReportTextFor(guide.readiness, "***YES/NO***"), moreAbout ? "Yes" : "No");
  }
}

}  // namespace
}  // namespace orvane
