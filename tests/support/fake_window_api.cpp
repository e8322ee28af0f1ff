// Window calls for docking tests.
#include "support/fake_window_api.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "core/docking/form_twips.h"

namespace orvane::test_support {

namespace {
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

const char* Name(ZOrder order) {
  switch (order) {
    case ZOrder::Top: return "HWND_TOP";
    case ZOrder::Bottom: return "HWND_BOTTOM";
    case ZOrder::Topmost: return "HWND_TOPMOST";
    case ZOrder::NotTopmost: return "HWND_NOTOPMOST";
  }
  return "?";
}

const char* Name(WindowLongIndex index) {
  switch (index) {
    case WindowLongIndex::Style: return "GWL_STYLE";
    case WindowLongIndex::ExStyle: return "GWL_EXSTYLE";
  }
  return "?";
}
}  // namespace

intptr_t RecordingWindowProcedure::Call(WindowHandle window, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam) {
  received.push_back({window, message, wParam, lParam});
  log_.push_back("form's procedure " + Hex(message));
  return answer;
}

int32_t FakeWindowApi::SystemMetric(SystemMetricIndex index) {
  switch (index) {
    case SystemMetricIndex::ScreenWidth: return screenWidth;
    case SystemMetricIndex::ScreenHeight: return screenHeight;
    case SystemMetricIndex::BorderWidth: return borderWidth;
    case SystemMetricIndex::BorderHeight: return borderHeight;
    case SystemMetricIndex::VScrollWidth:
    case SystemMetricIndex::HScrollHeight: return scrollBarSize;
    case SystemMetricIndex::SwapButton: return buttonsSwapped ? 1 : 0;
    case SystemMetricIndex::DoubleClickWidth:
    case SystemMetricIndex::DoubleClickHeight: return doubleClickSize;
  }
  return 0;
}

PixelRect FakeWindowApi::GetWindowRect(WindowHandle window) {
  assert(window == kWindow);
  return windowRect;
}

PixelRect FakeWindowApi::GetClientRect(WindowHandle window) {
  assert(window == kWindow);
  return {0, 0, windowRect.Width() - 2 * frame, windowRect.Height() - 2 * frame};
}

PixelPoint FakeWindowApi::ClientToScreen(WindowHandle window, PixelPoint point) {
  assert(window == kWindow);
  return {windowRect.Left + frame + point.X, windowRect.Top + frame + point.Y};
}

void FakeWindowApi::SetWindowPos(WindowHandle window, ZOrder insertAfter, int32_t x, int32_t y,
                                 int32_t width, int32_t height, uint32_t flags) {
  assert(window == kWindow);
  std::string line = "SetWindowPos";
  if ((flags & swp::kNoZOrder) == 0) {
    zOrder = insertAfter;
    line += std::string(" ") + Name(insertAfter);
  }
  if ((flags & swp::kNoMove) == 0) {
    windowRect = {x, y, x + windowRect.Width(), y + windowRect.Height()};
    line += " at " + std::to_string(x) + "," + std::to_string(y);
  }
  if ((flags & swp::kNoSize) == 0) {
    windowRect.Right = windowRect.Left + width;
    windowRect.Bottom = windowRect.Top + height;
    line += " size " + std::to_string(width) + "x" + std::to_string(height);
  }
  log_.push_back(line + " flags " + Hex(flags));
}

void FakeWindowApi::UpdateWindow(WindowHandle window) {
  assert(window == kWindow);
  log_.push_back("UpdateWindow");
}

uint32_t FakeWindowApi::GetWindowLong(WindowHandle window, WindowLongIndex index) {
  assert(window == kWindow);
  return index == WindowLongIndex::Style ? style : exStyle;
}

void FakeWindowApi::SetWindowLong(WindowHandle window, WindowLongIndex index, uint32_t value) {
  assert(window == kWindow);
  (index == WindowLongIndex::Style ? style : exStyle) = value;
  log_.push_back(std::string("SetWindowLong ") + Name(index) + " " + Hex(value));
}

void FakeWindowApi::ShowWindow(WindowHandle window, ShowCommand command) {
  assert(window == kWindow);
  log_.push_back(command == ShowCommand::Hide ? "ShowWindow SW_HIDE" : "ShowWindow SW_SHOW");
}

void FakeWindowApi::DeleteSystemMenuItem(WindowHandle window, uint32_t command) {
  assert(window == kWindow);
  systemMenu.erase(command);
  log_.push_back("DeleteMenu " + Hex(command));
}

void FakeWindowApi::SetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds) {
  assert(window == kWindow);
  timers[id] = milliseconds;
  log_.push_back("SetTimer " + std::to_string(id) + " " + std::to_string(milliseconds));
}

void FakeWindowApi::KillTimer(WindowHandle window, uintptr_t id) {
  assert(window == kWindow);
  timers.erase(id);
  log_.push_back("KillTimer " + std::to_string(id));
}

intptr_t FakeWindowApi::SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                                    intptr_t lParam) {
  assert(window == kWindow);
  return procedure->Call(window, message, wParam, lParam);
}

WindowProcedure* FakeWindowApi::SetWindowProcedure(WindowHandle window, WindowProcedure* next) {
  assert(window == kWindow);
  WindowProcedure* previous = procedure;
  procedure = next;
  return previous;
}

intptr_t FakeWindowApi::CallWindowProcedure(WindowProcedure* previous, WindowHandle window,
                                            uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return previous->Call(window, message, wParam, lParam);
}

intptr_t FakeWindowApi::Send(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return SendMessage(kWindow, message, wParam, lParam);
}

TwipRect FakeAppBarForm::Placement() {
  if (placementOverridden) return placement;
  return FormTwips(windows_.windowRect, windows_.twipsPerPixel, windows_.twipsPerPixel);
}

void FakeAppBarForm::SetPlacement(const TwipRect& to) {
  placementOverridden = false;
  const FormPixels pixels = FormPixelsOf(to, windows_.twipsPerPixel, windows_.twipsPerPixel);
  windows_.windowRect = {pixels.Left, pixels.Top, pixels.Left + pixels.Width,
                         pixels.Top + pixels.Height};
  log_.push_back("Form at " + DescribeTwips(to));
}

std::string DescribeTwips(const TwipRect& placement) {
  const auto whole = [](double twips) { return std::to_string(std::lround(twips)); };
  return whole(placement.Left) + "," + whole(placement.Top) + " size " + whole(placement.Width) +
         "x" + whole(placement.Height);
}

}  // namespace orvane::test_support
