// The shell's bookkeeping on a desk the test holds: where each bar stands and
// what it reserves, how this program's bars count in the desk, and whom a
// change of the desk reaches.
#include "core/docking/app_bar_registry.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "core/docking/program_auto_hide_slots.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr WindowHandle kBar = 0x101;
constexpr WindowHandle kOther = 0x102;
constexpr PixelRect kFullScreen{0, 0, 1024, 768};

struct Reservation {
  WindowHandle bar;
  AppBarPlace place;
  DockStrut strut;
  bool operator==(const Reservation&) const = default;
};

class DeskOfTheTest : public AppBarDesk {
 public:
  DeskReading Read(WindowHandle) override { return reading; }
  void Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) override {
    reservations.push_back({bar, place, strut});
  }

  DeskReading reading{1024, 768, {}, {}, {}};
  std::vector<Reservation> reservations;
};

using Posted = std::tuple<WindowHandle, uint32_t, uintptr_t, intptr_t>;

class AppBarRegistryTest : public ::testing::Test {
 protected:
  uint64_t Send(AppBarMessageCode message, WindowHandle bar, AppBarPlace edge, PixelRect* rect = nullptr,
                int32_t lParam = 0) {
    AppBarData data;
    data.hWnd = bar;
    data.uEdge = static_cast<uint32_t>(edge);
    data.lParam = lParam;
    if (rect != nullptr) data.rc = *rect;
    const uint64_t result = registry_.Send(message, data);
    if (rect != nullptr) *rect = data.rc;
    return result;
  }
  // Registers bar and reserves rect on edge; gives what the bookkeeping kept.
  PixelRect Dock(WindowHandle bar, AppBarPlace edge, PixelRect rect) {
    Send(AppBarMessageCode::New, bar, AppBarPlace::EdgeFloat);
    Send(AppBarMessageCode::SetPos, bar, edge, &rect);
    return rect;
  }
  PixelRect Query(WindowHandle bar, AppBarPlace edge) {
    PixelRect rect = kFullScreen;
    Send(AppBarMessageCode::QueryPos, bar, edge, &rect);
    return rect;
  }

  DeskOfTheTest desk_;
  ProgramAutoHideSlots slots_;
  std::vector<Posted> posted_;
  AppBarRegistry registry_{desk_, slots_,
                           [this](WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
                             posted_.emplace_back(window, message, wParam, lParam);
                           }};
};

TEST_F(AppBarRegistryTest, ABarIsRegisteredOnceAndRemovedOnce) {
  EXPECT_EQ(Send(AppBarMessageCode::New, kBar, AppBarPlace::EdgeFloat), 1u);
  EXPECT_EQ(Send(AppBarMessageCode::New, kBar, AppBarPlace::EdgeFloat), 0u);
  EXPECT_EQ(registry_.PlaceOf(kBar), AppBarPlace::EdgeFloat);
  EXPECT_EQ(Send(AppBarMessageCode::Remove, kBar, AppBarPlace::EdgeFloat), 1u);
  EXPECT_EQ(Send(AppBarMessageCode::Remove, kBar, AppBarPlace::EdgeFloat), 1u);
  EXPECT_EQ(registry_.PlaceOf(kBar), AppBarPlace::EdgeNone);
  EXPECT_THAT(desk_.reservations, ElementsAre(Reservation{kBar, AppBarPlace::EdgeNone, {}}));
}

TEST_F(AppBarRegistryTest, EachSetPosWritesWhereTheBarStandsAndItsStrip) {
  constexpr DockStrut kRightStrip{AppBarPlace::EdgeRight, 188, 0, 767, true};
  struct {
    const char* what;
    bool holdsRightSlot;
    AppBarPlace edge;
    PixelRect rect;
    Reservation expected;
  } cases[] = {
      {"docked on the right", false, AppBarPlace::EdgeRight, {836, 0, 1024, 768},
       {kBar, AppBarPlace::EdgeRight, kRightStrip}},
      {"floating", false, AppBarPlace::EdgeFloat, {}, {kBar, AppBarPlace::EdgeFloat, {}}},
      // An auto-hide bar asks with edge 0 and nothing to reserve.
      {"auto-hide, holding the right edge's slot", true, AppBarPlace::EdgeLeft, {},
       {kBar, AppBarPlace::EdgeRight, {}}},
      {"reserving nothing and holding no slot", false, AppBarPlace::EdgeLeft, {},
       {kBar, AppBarPlace::EdgeFloat, {}}},
  };
  Send(AppBarMessageCode::New, kBar, AppBarPlace::EdgeFloat);
  for (const auto& c : cases) {
    slots_.holders[2] = c.holdsRightSlot ? kBar : 0;
    desk_.reservations.clear();
    PixelRect rect = c.rect;
    Send(AppBarMessageCode::SetPos, kBar, c.edge, &rect);
    EXPECT_THAT(desk_.reservations, ElementsAre(c.expected)) << c.what;
    EXPECT_EQ(registry_.PlaceOf(kBar), c.expected.place) << c.what;
  }
}

TEST_F(AppBarRegistryTest, AWindowThatIsNoBarIsAnsweredButReservesNothing) {
  desk_.reading.strips = {{kOther, {AppBarPlace::EdgeRight, 50, 0, 767, true}}};
  PixelRect rect{0, 0, 1024, 768};
  Send(AppBarMessageCode::SetPos, kBar, AppBarPlace::EdgeRight, &rect);
  EXPECT_EQ(rect, (PixelRect{0, 0, 974, 768}));
  EXPECT_THAT(desk_.reservations, IsEmpty());
  EXPECT_EQ(Query(kOther, AppBarPlace::EdgeRight), kFullScreen);
}

TEST_F(AppBarRegistryTest, ThisProgramsBarsCountAsKeptHereNotAsTheDeskShowsThem) {
  Dock(kBar, AppBarPlace::EdgeRight, {836, 0, 1024, 768});
  // The desktop has not yet taken up the new strip, and still shows an old one.
  desk_.reading.strips = {{kBar, {AppBarPlace::EdgeRight, 300, 0, 767, true}}};
  EXPECT_EQ(Query(kOther, AppBarPlace::EdgeRight), (PixelRect{0, 0, 836, 768}));
  EXPECT_EQ(Query(kBar, AppBarPlace::EdgeRight), kFullScreen);
}

TEST_F(AppBarRegistryTest, AChangeOfTheDeskReachesEachBarWhoseViewItChangesOnce) {
  Dock(kBar, AppBarPlace::EdgeRight, {836, 0, 1024, 768});
  Dock(kOther, AppBarPlace::EdgeLeft, {0, 0, 100, 768});
  registry_.DeskMayHaveChanged();
  EXPECT_THAT(posted_, ElementsAre(Posted{kBar, AppBarNotifyMessage, PosChanged, 0}))
      << "the other bar docked seeing the first one's strip";
  posted_.clear();
  desk_.reading.strips = {{0x300, {AppBarPlace::EdgeTop, 30, 0, 1023, true}}};
  registry_.DeskMayHaveChanged();
  registry_.DeskMayHaveChanged();
  EXPECT_THAT(posted_, ElementsAre(Posted{kBar, AppBarNotifyMessage, PosChanged, 0},
                                   Posted{kOther, AppBarNotifyMessage, PosChanged, 0}));
  posted_.clear();
  registry_.NotifyAll(FullScreenApp, 1);
  EXPECT_THAT(posted_, ElementsAre(Posted{kBar, AppBarNotifyMessage, FullScreenApp, 1},
                                   Posted{kOther, AppBarNotifyMessage, FullScreenApp, 1}));
}

// Window managers such as jwm and fluxbox keep their panel's space in the
// work area only, where a bar docked on that edge hides it with its own strip.
TEST_F(AppBarRegistryTest, OnEveryEdgeABarStandsBesideTheManagersOwnPanel) {
  const struct {
    AppBarPlace edge;
    PixelRect besidePanel;  // the work area less the manager's 25 px panel
    PixelRect docked;       // 100 px deep, beside the panel
    PixelRect besideBar;    // the work area less the panel and the bar
  } cases[] = {
      {AppBarPlace::EdgeLeft, {25, 0, 1024, 768}, {25, 0, 125, 768}, {125, 0, 1024, 768}},
      {AppBarPlace::EdgeTop, {0, 25, 1024, 768}, {0, 25, 1024, 125}, {0, 125, 1024, 768}},
      {AppBarPlace::EdgeRight, {0, 0, 999, 768}, {899, 0, 999, 768}, {0, 0, 899, 768}},
      {AppBarPlace::EdgeBottom, {0, 0, 1024, 743}, {0, 643, 1024, 743}, {0, 0, 1024, 643}},
  };
  for (const auto& c : cases) {
    AppBarRegistry registry{desk_, slots_, [](WindowHandle, uint32_t, uintptr_t, intptr_t) {}};
    const auto send = [&registry, &c](AppBarMessageCode message, PixelRect rect) {
      AppBarData data;
      data.hWnd = kBar;
      data.uEdge = static_cast<uint32_t>(c.edge);
      data.rc = rect;
      registry.Send(message, data);
      return data.rc;
    };
    desk_.reading.workArea = c.besidePanel;
    send(AppBarMessageCode::New, {});
    EXPECT_EQ(send(AppBarMessageCode::QueryPos, kFullScreen), c.besidePanel);
    EXPECT_EQ(send(AppBarMessageCode::SetPos, c.docked), c.docked);
    desk_.reading.workArea = c.besideBar;
    EXPECT_EQ(send(AppBarMessageCode::QueryPos, kFullScreen), c.besidePanel) << static_cast<int>(c.edge);
  }
}

TEST_F(AppBarRegistryTest, WhenTheDockBesideItQuitsABarGoesBackToTheEdge) {
  desk_.reading.strips = {{0x300, {AppBarPlace::EdgeRight, 50, 0, 767, true}}};
  desk_.reading.workArea = {0, 0, 974, 768};
  EXPECT_EQ(Dock(kBar, AppBarPlace::EdgeRight, {786, 0, 974, 768}), (PixelRect{786, 0, 974, 768}));
  desk_.reading.strips.clear();
  desk_.reading.workArea = {0, 0, 786, 768};
  EXPECT_EQ(Query(kBar, AppBarPlace::EdgeRight), kFullScreen);
}

}  // namespace
}  // namespace orvane
