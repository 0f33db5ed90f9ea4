// What a tab switch costs in the real launcher window: the menu builder
// switching from an empty category to one of 40 and to one of 200 items,
// until the tab is painted with the boxes in view, and until every box is
// made (the rest are made while the program is idle), against the same number
// of plain push buttons made and painted in the same run. Prints medians, the
// cost per box and the share of one 60 Hz frame; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "driver/files.h"
#include "launcher/win/menu_builder.h"
#include "tests/win/bench_clock.h"

namespace {

using launcher::XMLFunctions;

constexpr int kRounds = 9;
using bench::kFrameMs;
using bench::Median;
using bench::NowMs;

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Runs the message loop until the launcher has made every box of the tab.
void PumpUntilBuilt(const XMLFunctions& builder) {
  while (builder.BuildingItems()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    Pump();
  }
}

void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

std::string Category(int items) {
  std::string text = "<Category Caption=\"" + std::to_string(items) + "\">";
  for (int i = 1; i <= items; ++i) {
    text += "<Item><Name>Programa " + std::to_string(i) +
            "</Name><SetUpInstaller Param=\"\">setup\\p" + std::to_string(i) +
            ".exe</SetUpInstaller><Imagen></Imagen><KeyGen Param=\"\">www.example.org</KeyGen>"
            "<description>Una descripci\xF3n de dos l\xEDneas\r\npara el programa.</description>"
            "</Item>";
  }
  return text + "</Category>";
}

BOOL WINAPI QuietShell(DWORD, NOTIFYICONDATAW*) { return TRUE; }

// The same number of plain buttons in a child of the same window, painted.
double Buttons(HWND parent, int count) {
  HWND holder = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 93,
                                731, 440, parent, nullptr, nullptr, nullptr);
  Pump();
  const double start = NowMs();
  for (int i = 0; i < count; ++i) {
    CreateWindowExW(0, L"BUTTON", L" Instalar ", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                    24 + (i % 2) * 345, 16 + (i / 2) * 162, 81, 21, holder, nullptr, nullptr,
                    nullptr);
  }
  PaintNow(parent);
  const double took = NowMs() - start;
  DestroyWindow(holder);
  Pump();
  return took;
}

}  // namespace

int wmain() {
  ui::ScratchFolder folder(L"menu-bench");
  const std::string document =
      "<?xml version=\"1.0\"?>\r\n<AutoRun><Config><Window Name=\"Banco\" BackColor=\"8000000F\" "
      "/><ItemBox UpperColor=\"E0E0E0\" BottomColor=\"FFFFFF\" TextColor=\"808080\" "
      "BorderColor=\"C0C0C0\" /></Config><Tabs><Category Caption=\"0\"/>" +
      Category(40) + Category(200) + "</Tabs></AutoRun>\r\n";
  ui::WriteFileBytes(folder / L"AutoRun.xml", document);

  int messages = 0;
  auto parts = std::make_unique<XMLFunctions>([&](HWND, const std::wstring&) { ++messages; });
  XMLFunctions* builder = parts.get();
  launcher::frmMain window(launcher::FormLauncherPaths(folder / L"AutoRun.exe"),
                           {folder / L"AutoRun.xml", false}, std::move(parts), &QuietShell);
  if (!window.Create()) return 1;
  window.Load();
  window.Show();
  Pump();

  const int sizes[] = {40, 200};
  std::vector<double> boxes[2], painted[2], complete[2], buttons[2];
  for (int round = 0; round < kRounds; ++round) {
    for (int s = 0; s < 2; ++s) {
      builder->TabChanged(window, 0, 0);  // the empty category
      PaintNow(window.hwnd());
      Pump();
      const double start = NowMs();
      builder->TabChanged(window, 0, s + 1);
      const double built = NowMs();
      PaintNow(window.hwnd());
      boxes[s].push_back(NowMs() - start);
      painted[s].push_back(NowMs() - built);
      PumpUntilBuilt(*builder);
      PaintNow(window.hwnd());
      complete[s].push_back(NowMs() - start);
      Pump();
      builder->TabChanged(window, s + 1, 0);
      Pump();
      buttons[s].push_back(Buttons(window.hwnd(), sizes[s]));
    }
  }
  if (messages) std::printf("tabs: the launcher reported %d messages\n", messages);
  for (int s = 0; s < 2; ++s) {
    const double tab = Median(boxes[s]);
    const double paint = Median(painted[s]);
    const double plain = Median(buttons[s]);
    const double all = Median(complete[s]);
    std::printf(
        "tabs: %3d items: switch %7.1f ms (paint %.1f ms of it), %.2f frames of 60 Hz; every box "
        "made %7.1f ms, %.2f ms per box; %d plain buttons %6.1f ms; all boxes / buttons = %.1f\n",
        sizes[s], tab, paint, tab / kFrameMs, all, all / sizes[s], sizes[s], plain, all / plain);
  }
  return 0;
}
