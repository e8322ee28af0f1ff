#include "platform/qt/docking/layer_shell_app_bar_shell.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/docking/auto_hide_holder.h"

namespace orvane::qt {
namespace {

bool OnAnEdge(uint32_t edge) { return IsRealEdge(static_cast<AppBarPlace>(edge)); }

}  // namespace

LayerShellAppBarShell::LayerShellAppBarShell(LayerShellWindowApi& windows, PostMessage post)
    : windows_(windows), post_(std::move(post)) {
  const auto watch = [this](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [this] { OutputsChanged(); });
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  screenAdded_ = QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [this, watch](QScreen* screen) {
    watch(screen);
    OutputsChanged();
  });
  screenRemoved_ = QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, [this] { OutputsChanged(); });
}

LayerShellAppBarShell::~LayerShellAppBarShell() {
  QObject::disconnect(screenAdded_);
  QObject::disconnect(screenRemoved_);
  for (QScreen* screen : QGuiApplication::screens()) {
    QObject::disconnect(screen, &QScreen::geometryChanged, qApp, nullptr);
  }
}

uint64_t LayerShellAppBarShell::Send(AppBarMessageCode message, AppBarData& data) {
  const auto edge = static_cast<AppBarPlace>(data.uEdge);
  switch (message) {
    case AppBarMessageCode::New:
      return bars_.emplace(data.hWnd, Bar{data.uCallbackMessage, {}, AppBarPlace::EdgeFloat}).second ? 1 : 0;
    case AppBarMessageCode::Remove:
      windows_.SetReservation(data.hWnd, AppBarPlace::EdgeNone, 0);
      bars_.erase(data.hWnd);
      std::erase_if(autoHide_, [&data](const auto& slot) { return slot.second == data.hWnd; });
      return 1;
    case AppBarMessageCode::QueryPos:
    case AppBarMessageCode::SetPos: {
      const DeskSpace desk = DeskFor(data.hWnd);
      data.rc = FreeDockRect(data.rc, edge, desk);
      if (message == AppBarMessageCode::QueryPos) return 0;
      Bar& bar = bars_[data.hWnd];
      bar.strut = StrutOfDockedRect(data.rc, edge, desk.screenWidth, desk.screenHeight);
      // An auto-hide bar reserves nothing but still holds to its edge.
      if (bar.strut.depth > 0) bar.lastEdge = edge;
      if (!OnAnEdge(data.uEdge)) bar.lastEdge = AppBarPlace::EdgeFloat;
      windows_.SetReservation(data.hWnd, bar.lastEdge, bar.strut.depth);
      return 0;
    }
    case AppBarMessageCode::GetAutoHideBar: {
      const auto holder = autoHide_.find(data.uEdge);
      return holder != autoHide_.end() ? holder->second : 0;
    }
    case AppBarMessageCode::SetAutoHideBar: {
      if (!OnAnEdge(data.uEdge)) return 0;
      const auto holder = autoHide_.find(data.uEdge);
      const std::optional<WindowHandle> after =
          AutoHideHolderAfter(holder != autoHide_.end() ? holder->second : 0, data.hWnd,
                              data.lParam != kAppBarRelease);
      if (!after) return 0;
      if (*after != 0) {
        autoHide_[data.uEdge] = *after;
      } else {
        autoHide_.erase(data.uEdge);
      }
      return 1;
    }
    case AppBarMessageCode::Activate:
    case AppBarMessageCode::WindowPosChanged:
      // The compositor stacks and tracks layer surfaces by itself.
      return 0;
  }
  return 0;
}

DeskSpace LayerShellAppBarShell::DeskFor(WindowHandle bar) const {
  DeskSpace desk;
  const PixelRect output = LayerShellWindowApi::OutputOf(bar);
  desk.screenWidth = output.Right;
  desk.screenHeight = output.Bottom;
  desk.monitors = {output};
  for (const auto& [window, other] : bars_) {
    if (window != bar && other.strut.depth > 0) desk.docks.push_back(other.strut);
  }
  return desk;
}

void LayerShellAppBarShell::OutputsChanged() {
  for (const auto& [window, bar] : bars_) post_(window, bar.message, PosChanged, 0);
}

}  // namespace orvane::qt
