// Driving the modal boxes of the autorun page's code from inside the test's
// own thread: a thread timer keeps firing inside any modal loop, so the test
// queues what to do once a box is up, then opens it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace autorun_test {

// A visible dialog box (class "#32770") of this thread that `wanted` accepts.
using BoxTest = std::function<bool(HWND)>;

inline BoxTest Titled(const std::wstring& title) {
  return [title](HWND box) {
    wchar_t text[256] = {};
    GetWindowTextW(box, text, 256);
    return title == text;
  };
}

// Has a child of that class (a folder browser has a tree, say).
inline BoxTest Holding(const wchar_t* class_name) {
  return [class_name](HWND box) { return FindWindowExW(box, nullptr, class_name, nullptr); };
}

namespace detail {

struct Pending {
  BoxTest wanted;
  std::function<void(HWND)> action;
  std::chrono::steady_clock::time_point deadline;
};

inline std::vector<Pending>& Queue() {
  static std::vector<Pending> queue;
  return queue;
}

inline BOOL CALLBACK CollectBox(HWND window, LPARAM found) {
  wchar_t cls[32] = {};
  GetClassNameW(window, cls, 32);
  if (IsWindowVisible(window) && std::wstring(cls) == L"#32770") {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

inline std::vector<HWND> ThreadBoxes() {
  std::vector<HWND> boxes;
  EnumThreadWindows(GetCurrentThreadId(), &CollectBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

inline UINT_PTR& TimerId() {
  static UINT_PTR id = 0;
  return id;
}

inline void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  auto& queue = Queue();
  if (queue.empty()) return;
  // The newest box is on top; the first matching wish is served first.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (HWND box : ThreadBoxes()) {
      if (!queue[i].wanted(box)) continue;
      Pending served = std::move(queue[i]);
      queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
      served.action(box);
      return;
    }
  }
  if (std::chrono::steady_clock::now() > queue.front().deadline) {
    // Nothing came: close every box, so that no modal loop holds the test.
    queue.clear();
    for (HWND box : ThreadBoxes()) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    ADD_FAILURE() << "an expected dialog box did not open";
  }
}

}  // namespace detail

// Runs `action(box)` once a box that `wanted` accepts is up (within 10 s;
// otherwise the test fails and every box of the thread is cancelled).
inline void WhenShown(BoxTest wanted, std::function<void(HWND)> action) {
  detail::Queue().push_back({std::move(wanted), std::move(action),
                             std::chrono::steady_clock::now() + std::chrono::seconds(10)});
  if (!detail::TimerId()) detail::TimerId() = SetTimer(nullptr, 0, 30, &detail::Tick);
}

// Nothing left waiting for a box (checked at the end of a test).
inline bool AllServed() { return detail::Queue().empty(); }

inline std::wstring Text(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// A message box's text (its "Static" child that is not the icon).
inline std::wstring MessageText(HWND box) {
  for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
       child = FindWindowExW(box, child, L"Static", nullptr)) {
    if (!(GetWindowLongW(child, GWL_STYLE) & SS_ICON) && GetWindowTextLengthW(child) > 0) {
      return Text(child);
    }
  }
  return {};
}

// Presses a box's button by its id (IDOK, IDYES, ...), as a click would.
inline void Press(HWND box, int id) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

// In an open-file box: types `path` as the file name and presses Open.
inline void ChooseFile(HWND box, const std::wstring& path) {
  for (int id : {0x47c, 0x480}) {  // the file name's combo box or edit field
    if (HWND field = GetDlgItem(box, id)) SetWindowTextW(field, path.c_str());
  }
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

}  // namespace autorun_test
