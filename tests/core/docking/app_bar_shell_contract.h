// What every AppBarShell promises a bar, as one table of behaviours that runs
// against any shell through a harness: the auto-hide slot of each edge, and
// the space that position queries leave and reservations take. A test
// program instantiates the suite once for each shell with
// ORVANE_APP_BAR_SHELL_CONTRACT and a routine that makes that shell's harness.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/docking/app_bar_shell.h"

namespace orvane::test_support {

// Gives the contract two bars on a 1024 x 768 screen, each with the shell it
// talks to (the same one, or one each as two programs would have), and
// other programs' docks.
class AppBarShellHarness {
 public:
  virtual ~AppBarShellHarness() = default;
  virtual WindowHandle FirstBar() = 0;
  virtual WindowHandle SecondBar() = 0;
  virtual AppBarShell& ShellOf(WindowHandle bar) = 0;
  // Puts a bar's window at rect, as the bar does once it has its place.
  virtual void Place(WindowHandle bar, const PixelRect& rect) = 0;
  // Another dock against edge, holding depth pixels along all of it: another
  // program's, or, where programs cannot see each other's, one of this program's.
  virtual void AddOtherDock(AppBarPlace edge, int32_t depth) = 0;
};

// Makes a fresh harness for each case.
using ShellHarnessMaker = std::unique_ptr<AppBarShellHarness> (*)();

struct ShellContractCase {
  const char* name;
  void (*run)(AppBarShellHarness& harness);
  ShellHarnessMaker makeHarness = nullptr;
};

inline void PrintTo(const ShellContractCase& c, std::ostream* out) { *out << c.name; }

namespace shell_contract {

inline constexpr PixelRect kScreen{0, 0, 1024, 768};

inline uint64_t Send(AppBarShellHarness& h, AppBarMessageCode message, WindowHandle bar,
                     AppBarPlace edge, int32_t lParam = 0, PixelRect* rect = nullptr) {
  AppBarData data;
  data.hWnd = bar;
  data.uEdge = static_cast<uint32_t>(edge);
  data.lParam = lParam;
  if (rect != nullptr) data.rc = *rect;
  const uint64_t result = h.ShellOf(bar).Send(message, data);
  if (rect != nullptr) *rect = data.rc;
  return result;
}

inline PixelRect Query(AppBarShellHarness& h, WindowHandle bar, AppBarPlace edge) {
  PixelRect rect = kScreen;
  Send(h, AppBarMessageCode::QueryPos, bar, edge, 0, &rect);
  return rect;
}

// Registers bar, places it at rect and reserves rect on edge; gives what the shell kept.
inline PixelRect Dock(AppBarShellHarness& h, WindowHandle bar, AppBarPlace edge, PixelRect rect) {
  Send(h, AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat);
  h.Place(bar, rect);
  Send(h, AppBarMessageCode::SetPos, bar, edge, 0, &rect);
  return rect;
}

inline void OneAutoHideBarPerEdge(AppBarShellHarness& h) {
  const WindowHandle first = h.FirstBar();
  const WindowHandle second = h.SecondBar();
  const auto right = AppBarPlace::EdgeRight;
  using Code = AppBarMessageCode;
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, second, right), 0u);
  EXPECT_NE(Send(h, Code::SetAutoHideBar, first, right, kAppBarClaim), 0u);
  EXPECT_NE(Send(h, Code::SetAutoHideBar, first, right, kAppBarClaim), 0u) << "claiming again";
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, second, right), first);
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, second, AppBarPlace::EdgeLeft), 0u);
  EXPECT_EQ(Send(h, Code::SetAutoHideBar, second, right, kAppBarClaim), 0u);
  EXPECT_EQ(Send(h, Code::SetAutoHideBar, second, right, kAppBarRelease), 0u);
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, second, right), first);
  EXPECT_NE(Send(h, Code::SetAutoHideBar, second, AppBarPlace::EdgeLeft, kAppBarClaim), 0u);

  EXPECT_NE(Send(h, Code::SetAutoHideBar, first, right, kAppBarRelease), 0u);
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, first, right), 0u);
  EXPECT_NE(Send(h, Code::SetAutoHideBar, second, right, kAppBarClaim), 0u);
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, first, right), second);
}

inline void NoAutoHideSlotOffTheEdges(AppBarShellHarness& h) {
  for (const auto place : {AppBarPlace::EdgeNone, AppBarPlace::EdgeFloat}) {
    EXPECT_EQ(Send(h, AppBarMessageCode::SetAutoHideBar, h.FirstBar(), place, kAppBarClaim), 0u);
    EXPECT_EQ(Send(h, AppBarMessageCode::GetAutoHideBar, h.FirstBar(), place), 0u);
  }
}

inline void QueriesStayClearOfOtherDocks(AppBarShellHarness& h) {
  h.AddOtherDock(AppBarPlace::EdgeRight, 50);
  h.AddOtherDock(AppBarPlace::EdgeTop, 30);
  const WindowHandle bar = h.FirstBar();
  EXPECT_EQ(Query(h, bar, AppBarPlace::EdgeRight), (PixelRect{0, 30, 974, 768}));
  EXPECT_EQ(Query(h, bar, AppBarPlace::EdgeLeft), (PixelRect{0, 30, 1024, 768}));
  EXPECT_EQ(Query(h, bar, AppBarPlace::EdgeTop), (PixelRect{0, 30, 1024, 768}));
  EXPECT_EQ(Query(h, bar, AppBarPlace::EdgeBottom), kScreen);
}

inline void AReservationNarrowsOtherBarsOnly(AppBarShellHarness& h) {
  const WindowHandle first = h.FirstBar();
  const WindowHandle second = h.SecondBar();
  EXPECT_EQ(Dock(h, first, AppBarPlace::EdgeRight, {836, 0, 1024, 768}),
            (PixelRect{836, 0, 1024, 768}));
  EXPECT_EQ(Query(h, first, AppBarPlace::EdgeRight), kScreen);
  EXPECT_EQ(Query(h, second, AppBarPlace::EdgeRight), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ(Dock(h, second, AppBarPlace::EdgeRight, {0, 0, 1024, 768}),
            (PixelRect{0, 0, 836, 768}));
}

inline void AnEmptyRectangleOrRemovalFreesTheStrip(AppBarShellHarness& h) {
  const WindowHandle first = h.FirstBar();
  const WindowHandle second = h.SecondBar();
  Dock(h, first, AppBarPlace::EdgeTop, {0, 0, 1024, 100});
  EXPECT_EQ(Query(h, second, AppBarPlace::EdgeTop), (PixelRect{0, 100, 1024, 768}));
  PixelRect nothing;
  Send(h, AppBarMessageCode::SetPos, first, AppBarPlace::EdgeFloat, 0, &nothing);
  EXPECT_EQ(Query(h, second, AppBarPlace::EdgeTop), kScreen);

  Dock(h, first, AppBarPlace::EdgeLeft, {0, 0, 100, 768});
  EXPECT_EQ(Query(h, second, AppBarPlace::EdgeLeft), (PixelRect{100, 0, 1024, 768}));
  Send(h, AppBarMessageCode::Remove, first, AppBarPlace::EdgeFloat);
  EXPECT_EQ(Query(h, second, AppBarPlace::EdgeLeft), kScreen);
}

inline void RemovalKeepsTheAutoHideSlotUntilItsRelease(AppBarShellHarness& h) {
  const WindowHandle first = h.FirstBar();
  const WindowHandle second = h.SecondBar();
  const auto bottom = AppBarPlace::EdgeBottom;
  using Code = AppBarMessageCode;
  Dock(h, first, bottom, {0, 580, 1024, 768});
  EXPECT_NE(Send(h, Code::SetAutoHideBar, first, bottom, kAppBarClaim), 0u);
  Send(h, Code::Remove, first, AppBarPlace::EdgeFloat);
  EXPECT_EQ(Send(h, Code::GetAutoHideBar, second, bottom), first);
  EXPECT_EQ(Send(h, Code::SetAutoHideBar, second, bottom, kAppBarClaim), 0u);
  EXPECT_EQ(Query(h, second, bottom), kScreen) << "the strip goes with the removal";

  EXPECT_NE(Send(h, Code::SetAutoHideBar, first, bottom, kAppBarRelease), 0u);
  EXPECT_NE(Send(h, Code::SetAutoHideBar, second, bottom, kAppBarClaim), 0u);
}

}  // namespace shell_contract

// The table, each case to run on the harnesses that makeHarness makes.
inline std::vector<ShellContractCase> ShellContractCases(ShellHarnessMaker makeHarness) {
#define ORVANE_SHELL_CONTRACT_CASE(name) {#name, shell_contract::name, makeHarness}
  return {
      ORVANE_SHELL_CONTRACT_CASE(OneAutoHideBarPerEdge),
      ORVANE_SHELL_CONTRACT_CASE(NoAutoHideSlotOffTheEdges),
      ORVANE_SHELL_CONTRACT_CASE(QueriesStayClearOfOtherDocks),
      ORVANE_SHELL_CONTRACT_CASE(AReservationNarrowsOtherBarsOnly),
      ORVANE_SHELL_CONTRACT_CASE(AnEmptyRectangleOrRemovalFreesTheStrip),
      ORVANE_SHELL_CONTRACT_CASE(RemovalKeepsTheAutoHideSlotUntilItsRelease),
  };
#undef ORVANE_SHELL_CONTRACT_CASE
}

class AppBarShellContract : public ::testing::TestWithParam<ShellContractCase> {};

TEST_P(AppBarShellContract, Holds) {
  std::unique_ptr<AppBarShellHarness> harness = GetParam().makeHarness();
  GetParam().run(*harness);
}

inline std::string ShellContractCaseName(const ::testing::TestParamInfo<ShellContractCase>& info) {
  return info.param.name;
}

// Runs the whole table against the shells of the harnesses makeHarness makes;
// the suite's name AppBarShellContract must be visible where this is used.
#define ORVANE_APP_BAR_SHELL_CONTRACT(prefix, makeHarness)                                      \
  INSTANTIATE_TEST_SUITE_P(                                                                     \
      prefix, AppBarShellContract,                                                              \
      ::testing::ValuesIn(::orvane::test_support::ShellContractCases(makeHarness)),              \
      ::orvane::test_support::ShellContractCaseName)

}  // namespace orvane::test_support
