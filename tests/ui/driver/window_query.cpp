/*
 * Finds top-level windows and the controls inside them by handing a stack struct through the
 * LPARAM of EnumWindows or EnumChildWindows; the callback casts it back and appends to its vector.
 * The struct outlives every callback because both enumerations return only when finished.
 * WaitForWindow re-runs FindTopWindows under WaitUntil, and FindControl scans the full
 * ListControls result. The readers wrap single Win32 calls and turn failure into an empty or
 * zeroed value.
 */
#include "driver/window_query.h"

namespace ui {

namespace {

struct Search {
  const WindowQuery* query;
  std::vector<HWND> found;
};

// Filters run in order: process id, visibility, class, then title. A zero process id, an empty
// class or an empty title turns that filter off. The title is read last because WindowText sends
// messages to the window. A nonzero _wcsicmp result means the class names differ.
bool Matches(HWND window, const WindowQuery& query) {
  if (query.process_id && ProcessOf(window) != query.process_id) return false;
  if (query.visible_only && !IsWindowVisible(window)) return false;
  if (!query.class_name.empty() && _wcsicmp(ClassName(window).c_str(), query.class_name.c_str())) {
    return false;
  }
  return query.title.empty() || WindowText(window) == query.title;
}

BOOL CALLBACK CollectTop(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (Matches(window, *search->query)) search->found.push_back(window);
  // Returning TRUE keeps the enumeration going, so every match is collected, not only the first.
  return TRUE;
}

struct Listing {
  HWND top;
  std::vector<Control> controls;
};

// Records every descendant with no filter. Its rect is measured against the client area of the
// listed top window, not against its direct parent.
BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
  auto* listing = reinterpret_cast<Listing*>(data);
  Control control;
  control.hwnd = window;
  control.parent = GetParent(window);
  control.id = GetDlgCtrlID(window);
  control.class_name = ClassName(window);
  control.text = WindowText(window);
  control.rect = RectIn(window, listing->top);
  control.visible = IsWindowVisible(window) != FALSE;
  control.enabled = IsWindowEnabled(window) != FALSE;
  listing->controls.push_back(std::move(control));
  return TRUE;
}

}  // namespace

std::vector<HWND> FindTopWindows(const WindowQuery& query) {
  Search search{&query, {}};
  EnumWindows(&CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForWindow(const WindowQuery& query, Timeout timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const auto windows = FindTopWindows(query);
        // When several windows match, the first one the enumeration returned wins.
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeout);
  // If no poll matched, every poll left found at nullptr, so a timeout returns nullptr.
  return found;
}

bool WaitForWindowGone(HWND window, Timeout timeout) {
  return WaitUntil([&] { return !IsWindow(window); }, timeout);
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  // GetClassNameW returns 0 on failure; clamping the length gives an empty string in that case.
  return std::wstring(name, length > 0 ? length : 0);
}

std::wstring WindowText(HWND window) {
  DWORD_PTR length = 0;
  // SMTO_ABORTIFHUNG with a 2000 ms limit makes a hung window yield an empty string instead of
  // blocking the test.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  // The extra element is room for the terminator that WM_GETTEXT writes and counts in its buffer
  // size.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 2000, &got)) {
    return {};
  }
  // The text can change between the two messages. If 10 is reported but 6 are copied, the result
  // keeps 6. It never grows past the reported length.
  text.resize(got < length ? got : length);
  return text;
}

DWORD ProcessOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id;
}

RECT ClientRect(HWND window) {
  RECT r = {};
  GetClientRect(window, &r);
  return r;
}

RECT RectIn(HWND window, HWND ancestor) {
  RECT r = {};
  GetWindowRect(window, &r);
  // GetWindowRect gives screen coordinates; a RECT is laid out as two POINTs, so count 2 maps both
  // corners. A window at screen (110,120) under an ancestor whose client origin is at (100,100)
  // becomes (10,20).
  if (ancestor) MapWindowPoints(nullptr, ancestor, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::vector<Control> ListControls(HWND top) {
  Listing listing{top, {}};
  // EnumChildWindows visits all descendants, not just direct children.
  EnumChildWindows(top, &CollectChild, reinterpret_cast<LPARAM>(&listing));
  return listing.controls;
}

std::optional<Control> FindControl(HWND top, const std::wstring& class_name,
                                   const std::wstring& text) {
  for (auto& control : ListControls(top)) {
    if (_wcsicmp(control.class_name.c_str(), class_name.c_str()) == 0 &&
        (text.empty() || control.text == text)) {
      return control;
    }
  }
  return std::nullopt;
}

}  // namespace ui
