#include "platform/qt/guide/modem_manager_detector.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <thread>

#include "platform/guide/private_bus.h"

namespace orvane::qt {
namespace {

using test_support::PrivateBus;

// ModemManager's objects as the stand-in serves them.
constexpr const char* kTwoModems = R"({
  "/org/freedesktop/ModemManager1/Modem/10": {
    "org.freedesktop.ModemManager1.Modem": {
      "Manufacturer": "Sierra Wireless", "Model": "MC7455 "
    }
  },
  "/org/freedesktop/ModemManager1/Modem/2": {
    "org.freedesktop.ModemManager1.Modem": {
      "Manufacturer": "U.S. Robotics", "Model": "56K Faxmodem"
    }
  }
})";
constexpr const char* kNoModem = "{}";

// The stand-in ModemManager (a Python script) on the test's bus, from start
// until the end of its scope.
class StandInModemManager {
 public:
  StandInModemManager(const QString& busAddress, const char* objects) {
    // Debian's python3-dbus serves the system's interpreter.
    process_.start("/usr/bin/python3",
                   {ORVANE_SOURCE_DIR "/tests/platform/guide/stand_in_modem_manager.py",
                    busAddress, objects});
    while (!output_.contains('\n') && process_.waitForReadyRead(10000)) {
      output_ += process_.readAllStandardOutput();
    }
  }
  ~StandInModemManager() {
    process_.terminate();
    process_.waitForFinished(5000);
  }
  StandInModemManager(const StandInModemManager&) = delete;
  StandInModemManager& operator=(const StandInModemManager&) = delete;

  bool Ready() const { return output_.trimmed() == "ready"; }

 private:
  QProcess process_;
  QByteArray output_;
};

class ModemManagerDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start"; }

  PrivateBus bus_;
  ModemManagerDetector detector_{bus_.Address()};
};

TEST_F(ModemManagerDetectorTest, NamesEachModemByMakerAndModelInTheOrderOfItsNumber) {
  StandInModemManager manager(bus_.Address(), kTwoModems);
  ASSERT_TRUE(manager.Ready());
  std::vector<std::string> names{"Earlier modem"};
  EXPECT_TRUE(detector_.GetAvailableModemNames(names));
  EXPECT_EQ(names,
            (std::vector<std::string>{"U.S. Robotics 56K Faxmodem", "Sierra Wireless MC7455"}));
}

TEST_F(ModemManagerDetectorTest, AnAnswerWithoutModemsIsNoModemAndAnEmptyList) {
  StandInModemManager manager(bus_.Address(), kNoModem);
  ASSERT_TRUE(manager.Ready());
  std::vector<std::string> names{"Earlier modem"};
  EXPECT_FALSE(detector_.GetAvailableModemNames(names));
  EXPECT_TRUE(names.empty());
}

TEST_F(ModemManagerDetectorTest, NoModemManagerOrNoBusIsNoModemAndKeepsTheNames) {
  const struct { const char* name; QString address; } cases[] = {
      {"no ModemManager on the bus", bus_.Address()},
      {"no bus at the address", bus_.DeadAddress()},
  };
  for (const auto& c : cases) {
    ModemManagerDetector detector(c.address);
    std::vector<std::string> names{"Earlier modem"};
    EXPECT_FALSE(detector.GetAvailableModemNames(names)) << c.name;
    EXPECT_EQ(names, std::vector<std::string>{"Earlier modem"}) << c.name;
  }
}

TEST_F(ModemManagerDetectorTest, AnswersOnAThreadOtherThanTheUserInterfaces) {
  StandInModemManager manager(bus_.Address(), kTwoModems);
  ASSERT_TRUE(manager.Ready());
  std::vector<std::string> names;
  bool found = false;
  std::thread worker([&] { found = detector_.GetAvailableModemNames(names); });
  worker.join();
  EXPECT_TRUE(found);
  EXPECT_EQ(names.size(), 2u);
}

}  // namespace
}  // namespace orvane::qt
