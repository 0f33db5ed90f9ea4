// Shows the disk strip and a scrolled panel of 40 boxes on screen, writes the
// screen points and colours they must show into <folder>\checks.txt and
// <folder>\ready, and waits (at most a minute) for <folder>\done.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "launcher/win/disk_strip.h"
#include "launcher/win/panel.h"
#include "test_windows.h"

namespace {

using panel_test::TestBox;

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

POINT ScreenPoint(HWND w, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(w, &p);
  return p;
}

}  // namespace

int main() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc < 2) return 2;
  const std::wstring folder = argv[1];
  LocalFree(argv);

  const HWND host = panel_test::SharedHost();
  SetWindowPos(host, nullptr, 0, 0, 760, 525, SWP_NOZORDER | SWP_NOACTIVATE);
  launcher::UserControl1 strip;
  if (!strip.Create(host, {10, 8, 219, 57}, Exists(L"T:\\") ? L"T:\\Menu" : L"C:\\Menu",
                    L"Other (D:)", 96)) {
    return 1;
  }
  launcher::DVBPanel panel;
  if (!panel.Create(host, {10, 70, 741, 510}, 0, L"ISPanel", 96)) return 1;
  std::vector<std::unique_ptr<TestBox>> boxes;
  for (int i = 0; i < 40; ++i) {
    auto box = std::make_unique<TestBox>();
    const POINT at = panel_test::BoxPlace(i);
    if (!box->Create(panel.hwnd(), i, at.x, at.y)) return 1;
    boxes.push_back(std::move(box));
  }
  panel.Refresh();
  SetForegroundWindow(host);
  SetFocus(boxes[0]->button());
  panel_test::PumpFor(100);
  RECT panel_rect = {};
  GetWindowRect(panel.hwnd(), &panel_rect);
  SetCursorPos((panel_rect.left + panel_rect.right) / 2, (panel_rect.top + panel_rect.bottom) / 2);
  for (int i = 0; i < 3; ++i) {
    SendMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  }
  panel_test::PumpFor(300);

  FILE* checks = _wfopen((folder + L"\\checks.txt").c_str(), L"w");
  if (!checks) return 1;
  // Every box wholly inside the visible area shows its frame and interior.
  const COLORREF frame = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF inside = panel_test::kBoxFill;
  const int visible_right = panel_rect.right - GetSystemMetrics(SM_CYVSCROLL);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    RECT r = {};
    GetWindowRect(boxes[i]->hwnd(), &r);
    if (r.top < panel_rect.top || r.bottom > panel_rect.bottom || r.right > visible_right) continue;
    std::fprintf(checks, "%ld %ld %02X%02X%02X frame of box %u\n", r.left, r.top + 40,
                 GetRValue(frame), GetGValue(frame), GetBValue(frame), unsigned(i + 1));
    std::fprintf(checks, "%ld %ld %02X%02X%02X inside box %u\n", r.left + 150, r.top + 60,
                 GetRValue(inside), GetGValue(inside), GetBValue(inside), unsigned(i + 1));
  }
  // The bar on screen as it draws itself: its left end and its right end.
  const panel_test::Picture bar = panel_test::PrintClient(strip.progressbar().hwnd());
  for (int x : {5, bar.width - 5}) {
    const POINT p = ScreenPoint(strip.progressbar().hwnd(), x, 7);
    std::fprintf(checks, "%ld %ld %06X usage bar at x %d\n", p.x, p.y, bar.At(x, 7), x);
  }
  std::fclose(checks);

  FILE* ready = _wfopen((folder + L"\\ready").c_str(), L"w");
  if (!ready) return 1;
  std::fclose(ready);
  return panel_test::PumpUntil([&] { return Exists(folder + L"\\done"); }, 60000) ? 0 : 3;
}
