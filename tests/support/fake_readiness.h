// The modem component, the HTTP control and the test runner, answering as a
// test sets them up and recording what they were asked.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/guide/http_probe.h"
#include "core/guide/modem_detector.h"
#include "core/guide/test_runner.h"

namespace orvane::test_support {

class FakeModemDetector : public ModemDetector {
 public:
  bool GetAvailableModemNames(std::vector<std::string>& found) override {
    ++calls;
    if (fails) throw std::runtime_error("the modem service failed");
    if (fillNames) found = names;
    return result;
  }
  bool result = false;
  std::vector<std::string> names;
  // false: the component leaves the list as it was.
  bool fillNames = true;
  bool fails = false;
  int calls = 0;
};

class FakeHttpProbe : public HttpProbe {
 public:
  bool Request(const std::string& address) override {
    requests.push_back(address);
    if (fails) throw std::runtime_error("the request failed");
    return result;
  }
  bool result = false;
  bool fails = false;
  std::vector<std::string> requests;
};

// Runs the tests at once on the caller's thread, as a synchronous run would;
// with holdFinish the run's end waits until FinishHeld.
class FakeTestRunner : public TestRunner {
 public:
  void Run(std::function<void()> tests, std::function<void()> finished) override {
    ++runs;
    tests();
    if (holdFinish) {
      held = std::move(finished);
    } else {
      finished();
    }
  }
  void FinishHeld() { std::exchange(held, nullptr)(); }

  bool holdFinish = false;
  std::function<void()> held;
  int runs = 0;
};

}  // namespace orvane::test_support
