#include "launcher/win/panel.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/cached_look.h"
#include "win32/system_colour.h"
#include "win32/window_dpi.h"

namespace launcher {

namespace {

constexpr wchar_t kClassName[] = L"AutorunDVBPanel";
constexpr UINT_PTR kFocusTimer = 1;
constexpr UINT kFocusIntervalMs = 10;
// Timer messages come only when nothing else is waiting, input and painting
// included: the shortest interval makes idle work start as soon as it may.
constexpr UINT_PTR kIdleTimer = 2;
constexpr UINT kIdleIntervalMs = USER_TIMER_MINIMUM;
// Asks a panel for one wheel step (wparam: non-zero for down); the answer is
// 1 when the cursor was over that panel.
constexpr UINT kMsgWheelStep = WM_USER + 1;

COLORREF ColourOrButtonFace(document::Colour colour) {
  return win::ToColorref(colour).value_or(GetSysColor(COLOR_BTNFACE));
}

}  // namespace

DVBPanel::DVBPanel() : scroll_(GetSystemMetrics(SM_CYVSCROLL), dpi_) {}

bool DVBPanel::Create(HWND parent, const RECT& place, document::Colour back_colour,
                      const std::wstring& name, int dpi) {
  dpi_ = dpi;
  scroll_.SetDpi(win::MetricAt(SM_CYVSCROLL, dpi_), dpi_);
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  SetBackColor(back_colour);
  // Control parent: Tab walks into the boxes and their buttons.
  if (!CreateWin(kClassName, WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"",
                 place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                 nullptr)) {
    return false;
  }
  const HINSTANCE instance = win::Instance();
  // Clipping its siblings keeps the pane, lowest of all, from painting over
  // the children above it.
  pane_ = CreateWindowExW(0, WC_TABCONTROLW, name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                          0, 0, 0, 0, hwnd(), nullptr, instance, nullptr);
  // The pane shows through wherever the boxes are not, so it is repainted at
  // every scroll step: from a picture of itself rather than drawn anew.
  win::KeepLookAsPicture(pane_);
  vscroll_ =
      CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_VERT, 0,
                      0, 0, 0, hwnd(), nullptr, instance, nullptr);
  hscroll_ =
      CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_HORZ, 0,
                      0, 0, 0, hwnd(), nullptr, instance, nullptr);
  corner_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                            hwnd(), nullptr, instance, nullptr);
  Layout();
  SetTimer(hwnd(), kFocusTimer, kFocusIntervalMs, nullptr);
  return true;
}

void DVBPanel::SetDpi(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  scroll_.SetDpi(win::MetricAt(SM_CYVSCROLL, dpi_), dpi_);
  tracked_child_ = nullptr;
}

void DVBPanel::Refresh() {
  if (hwnd()) Layout();
}

void DVBPanel::Move(int left, int top, int width, int height) {
  if (hwnd()) MoveWindow(hwnd(), left, top, width, height, TRUE);
}

bool DVBPanel::ScrollUp() { return WheelStep(false); }
bool DVBPanel::ScrollDown() { return WheelStep(true); }

void DVBPanel::SetBackColor(document::Colour colour) {
  back_colour_ = colour;
  back_brush_.reset(CreateSolidBrush(ColourOrButtonFace(colour)));
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

bool DVBPanel::IsPart(HWND child) const {
  return child && (child == pane_ || child == vscroll_ || child == hscroll_ || child == corner_);
}

std::vector<HWND> DVBPanel::Children() const {
  std::vector<HWND> children;
  for (HWND c = GetWindow(hwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsPart(c)) children.push_back(c);
  }
  return children;
}

PixelRect DVBPanel::PlaceOf(HWND child) const {
  RECT r = {};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

HWND DVBPanel::ContentChildHolding(HWND focus) const {
  if (!focus || !IsChild(hwnd(), focus)) return nullptr;
  HWND w = focus;
  while (GetParent(w) != hwnd()) w = GetParent(w);
  return IsPart(w) ? nullptr : w;
}

void DVBPanel::Layout() {
  if (!pane_) return;  // sizes arriving while the window is being made
  RECT client = {};
  GetClientRect(hwnd(), &client);
  scroll_.Resize(client.right, client.bottom);
  const PanelParts& p = scroll_.parts();
  const UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  SetWindowPos(pane_, HWND_BOTTOM, p.pane.left, p.pane.top, p.pane.width, p.pane.height, flags);
  // The horizontal bar, then the vertical bar, then the corner come to the
  // front, above any child.
  SetWindowPos(hscroll_, HWND_TOP, p.hscroll.left, p.hscroll.top, p.hscroll.width, p.hscroll.height,
               flags);
  SetWindowPos(vscroll_, HWND_TOP, p.vscroll.left, p.vscroll.top, p.vscroll.width, p.vscroll.height,
               flags);
  SetWindowPos(corner_, HWND_TOP, p.corner.left, p.corner.top, p.corner.width, p.corner.height,
               flags | SWP_SHOWWINDOW);
  UpdateScrollRanges();
}

void DVBPanel::UpdateScrollRanges() {
  const std::vector<HWND> children = Children();
  std::vector<PixelRect> places;
  places.reserve(children.size());
  for (HWND c : children) places.push_back(PlaceOf(c));
  scroll_.UpdateRanges(places);
  // Look at the focused child again, wherever it now is.
  tracked_child_ = nullptr;
  SyncBars();
  RepositionChildren();
}

void DVBPanel::SyncBars() {
  const struct {
    HWND bar;
    const ScrollBarValues& values;
  } bars[] = {{vscroll_, scroll_.vertical()}, {hscroll_, scroll_.horizontal()}};
  for (const auto& b : bars) {
    // The thumb spans one page, so the last position the bar offers is max.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = b.values.min;
    si.nMax = b.values.max + b.values.large_change - 1;
    si.nPage = static_cast<UINT>(b.values.large_change);
    si.nPos = b.values.value;
    SetScrollInfo(b.bar, SB_CTL, &si, TRUE);
    if ((IsWindowEnabled(b.bar) != FALSE) != b.values.enabled) {
      EnableWindow(b.bar, b.values.enabled);
    }
  }
}

void DVBPanel::RepositionChildren() {
  const PixelShift shift = scroll_.TakeShift();
  if (!shift.IsZero()) MoveChildren(shift);
  RestoreFocus();
}

void DVBPanel::MoveChildren(const PixelShift& shift) {
  const std::vector<HWND> children = Children();
  // With drawing off, a move only updates the child's place; everything is
  // painted once afterwards.
  win::PausedDrawing paused(hwnd());
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  HDWP batch = BeginDeferWindowPos(static_cast<int>(children.size()));
  for (HWND c : children) {
    const PixelRect r = PlaceOf(c);
    const int x = r.left + shift.dx;
    const int y = r.top + shift.dy;
    if (batch) batch = DeferWindowPos(batch, c, nullptr, x, y, 0, 0, flags);
    // A refused batch is already freed; the rest move one by one.
    if (!batch) SetWindowPos(c, nullptr, x, y, 0, 0, flags);
  }
  if (batch) EndDeferWindowPos(batch);
}

void DVBPanel::RunWhenIdle(std::function<bool()> step) {
  if (!hwnd() || !step) return;
  ++idle_generation_;
  idle_step_ = std::move(step);
  SetTimer(hwnd(), kIdleTimer, kIdleIntervalMs, nullptr);
}

void DVBPanel::CancelIdleWork() {
  ++idle_generation_;
  idle_step_ = nullptr;
  if (hwnd()) KillTimer(hwnd(), kIdleTimer);
}

void DVBPanel::RunIdleStep() {
  // A step that shows a message box runs a message loop of its own, which
  // goes on delivering this timer: the step is not entered again meanwhile.
  if (!idle_step_ || in_idle_step_) return;
  in_idle_step_ = true;
  const unsigned generation = idle_generation_;
  // A copy: the step may cancel or replace itself.
  const std::function<bool()> step = idle_step_;
  const bool more = step();
  in_idle_step_ = false;
  if (!more && generation == idle_generation_) CancelIdleWork();
}

void DVBPanel::RestoreFocus() {
  // Clicking a bar takes the focus from the boxes; give it back so that Tab
  // goes on from where it was.
  const HWND now = GetFocus();
  if (focus_ && now != focus_ && IsPart(now) && IsWindow(focus_) && IsChild(hwnd(), focus_)) {
    SetFocus(focus_);
  }
}

void DVBPanel::ValuesChanged() {
  SyncBars();
  RepositionChildren();
}

void DVBPanel::OnBarScroll(HWND bar, int request) {
  const bool vertical = bar == vscroll_;
  const ScrollBarValues& v = vertical ? scroll_.vertical() : scroll_.horizontal();
  std::int64_t target = v.value;
  switch (request) {
    case SB_LINEUP:
      target -= v.small_change;
      break;
    case SB_LINEDOWN:
      target += v.small_change;
      break;
    case SB_PAGEUP:
      target -= v.large_change;
      break;
    case SB_PAGEDOWN:
      target += v.large_change;
      break;
    case SB_TOP:
      target = v.min;
      break;
    case SB_BOTTOM:
      target = v.max;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit position; the message itself carries only 16 bits.
      SCROLLINFO si = {};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      if (!GetScrollInfo(bar, SB_CTL, &si)) return;
      target = si.nTrackPos;
      break;
    }
    case SB_ENDSCROLL:
      RestoreFocus();
      return;
    default:
      return;
  }
  const bool changed = vertical ? scroll_.SetVertical(target) : scroll_.SetHorizontal(target);
  if (changed) ValuesChanged();
}

bool DVBPanel::WheelStep(bool down) {
  if (!hwnd()) return false;
  POINT cursor = {};
  RECT r = {};
  if (!GetCursorPos(&cursor) || !GetWindowRect(hwnd(), &r)) return false;
  // All four edges count as inside.
  if (cursor.x < r.left || cursor.x > r.right || cursor.y < r.top || cursor.y > r.bottom) {
    return false;
  }
  if (down ? scroll_.StepDown() : scroll_.StepUp()) ValuesChanged();
  return true;
}

namespace {

struct WheelSearch {
  ATOM panel_class;
  bool down;
  bool done;
};

BOOL CALLBACK AskPanelForWheelStep(HWND w, LPARAM l) {
  auto* s = reinterpret_cast<WheelSearch*>(l);
  if (static_cast<ATOM>(GetClassLongW(w, GCW_ATOM)) != s->panel_class) return TRUE;
  s->done = SendMessageW(w, kMsgWheelStep, s->down, 0) != 0;
  return !s->done;
}

}  // namespace

bool DVBPanel::StepPanelUnderCursor(bool down) {
  // Every panel of this window is asked in turn; the first one under the
  // cursor takes the step.
  WheelSearch search = {static_cast<ATOM>(GetClassLongW(hwnd(), GCW_ATOM)), down, false};
  EnumChildWindows(GetAncestor(hwnd(), GA_ROOT), AskPanelForWheelStep,
                   reinterpret_cast<LPARAM>(&search));
  return search.done;
}

void DVBPanel::TrackFocus() {
  const HWND focus = GetFocus();
  // A bar holding the focus for a moment is no move between children.
  if (IsPart(focus)) return;
  const HWND child = ContentChildHolding(focus);
  if (child) focus_ = focus;
  if (child == tracked_child_) return;
  tracked_child_ = child;
  if (child && scroll_.ScrollIntoView(PlaceOf(child))) ValuesChanged();
}

LRESULT DVBPanel::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_ERASEBKGND: {
      RECT r = {};
      GetClientRect(hwnd(), &r);
      FillRect(reinterpret_cast<HDC>(wparam), &r, back_brush_.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == corner_) {
        return reinterpret_cast<LRESULT>(back_brush_.get());
      }
      break;
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const HWND bar = reinterpret_cast<HWND>(lparam);
      if (bar && (bar == vscroll_ || bar == hscroll_)) {
        OnBarScroll(bar, LOWORD(wparam));
        return 0;
      }
      break;
    }
    case WM_MOUSEWHEEL:
      // One step per message, whatever the delta's size. Unused steps go on
      // to the parent, as they would without the panel.
      if (StepPanelUnderCursor(GET_WHEEL_DELTA_WPARAM(wparam) < 0)) return 0;
      break;
    case kMsgWheelStep:
      return WheelStep(wparam != 0) ? 1 : 0;
    case WM_TIMER:
      if (wparam == kFocusTimer) {
        TrackFocus();
        return 0;
      }
      if (wparam == kIdleTimer) {
        RunIdleStep();
        return 0;
      }
      break;
    case WM_DESTROY:
      KillTimer(hwnd(), kFocusTimer);
      CancelIdleWork();
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace launcher
