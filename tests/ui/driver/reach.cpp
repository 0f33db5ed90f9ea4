#include "driver/reach.h"

#include "document/utf8.h"
#include "driver/window_query.h"

namespace ui {

namespace {

bool IsTopLevel(HWND window) { return !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD); }

}  // namespace

std::wstring Describe(HWND control) {
  if (!IsWindow(control)) return L"a window that does not exist";
  std::wstring text = ClassName(control);
  if (!IsTopLevel(control)) text += L" " + std::to_wstring(GetDlgCtrlID(control));
  text += L" \"" + WindowText(control) + L"\"";
  const HWND top = GetAncestor(control, GA_ROOT);
  if (top && top != control) text += L" in \"" + WindowText(top) + L"\"";
  return text;
}

std::wstring WhyUnreachable(HWND control) {
  if (!control || !IsWindow(control)) return L"it does not exist";
  // Shown, and so is every window that holds it.
  if (!IsWindowVisible(control)) return L"it is not visible";
  const HWND top = GetAncestor(control, GA_ROOT);
  if (IsIconic(top)) return L"its window is minimised";
  // Enabled, and so is every window that holds it: a modal window over its
  // owner disables the owner.
  for (HWND w = control; w; w = IsTopLevel(w) ? nullptr : GetParent(w)) {
    if (!IsWindowEnabled(w)) {
      return w == control ? L"it is disabled" : L"the window holding it is disabled";
    }
  }
  // Its middle, where a click lands, inside the client area of every window
  // that holds it.
  RECT r = {};
  GetWindowRect(control, &r);
  const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  if (r.right <= r.left || r.bottom <= r.top) return L"it has no size";
  if (!IsTopLevel(control)) {
    for (HWND w = GetParent(control); w; w = IsTopLevel(w) ? nullptr : GetParent(w)) {
      RECT client = {};
      GetClientRect(w, &client);
      MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
      if (!PtInRect(&client, middle)) return L"it lies outside the client area of " + Describe(w);
    }
  }
  return {};
}

void RequireReachable(HWND control, const char* action, bool typing) {
  std::wstring why = WhyUnreachable(control);
  if (why.empty() && typing && _wcsicmp(ClassName(control).c_str(), L"Edit") == 0 &&
      (GetWindowLongW(control, GWL_STYLE) & ES_READONLY)) {
    why = L"it is read-only";
  }
  if (why.empty()) return;
  std::string named, reason;
  document::WideToUtf8(Describe(control), &named);
  document::WideToUtf8(why, &reason);
  throw Unreachable(std::string("cannot ") + action + " " + named + ": " + reason);
}

}  // namespace ui
