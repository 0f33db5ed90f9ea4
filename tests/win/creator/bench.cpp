// What the creator's wizard costs on a large medium, in this process: opening
// it (its document read, the pages filled, the wizard shown), stepping from
// page 1 to page 2 with the lists of every category and the first one's
// items, and selecting another category, each until painted. Run on a medium of 20 categories of
// 40 items (bench/bench-creator.sh makes it); prints medians in milliseconds
// and in 60 Hz frames; asserts nothing.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "creator/win/lists_page.h"
#include "creator/win/opening.h"
#include "creator/win/root_directory.h"
#include "creator/win/wizard.h"
#include "tests/win/bench_clock.h"

namespace {

constexpr int kRounds = 9;
using bench::kFrameMs;
using bench::Median;
using bench::NowMs;

// Handles what is waiting and paints every window that needs it, until what
// that posts is done too.
void Settle() {
  for (int round = 0; round < 10; ++round) {
    MSG msg;
    bool handled = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      handled = true;
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!handled) break;
  }
  GdiFlush();
}

struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK MatchId(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}

HWND Descendant(HWND top, int id) {
  Search search{id, nullptr};
  EnumChildWindows(top, &MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What a click on the wizard's button tells it.
void Click(HWND wizard, int id) {
  SendMessageW(wizard, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(wizard, id)));
}

// What choosing entry `index` of a list box tells its page.
void Choose(HWND list, int index) {
  SendMessageW(list, LB_SETCURSEL, index, 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void Print(const char* what, const std::vector<double>& times) {
  const double ms = Median(times);
  std::printf("creator: %-40s %7.1f ms, %.2f frames of 60 Hz\n", what, ms, ms / kFrameMs);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: creator_bench MEDIUM_FOLDER\n");
    return 2;
  }
  const std::wstring medium = argv[1];
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  std::vector<double> open, page2, select;
  int categories = 0, items = 0;
  for (int round = 0; round < kRounds; ++round) {
    creator::RootDirectory() = medium;
    creator::Init wizard;
    if (!wizard.Create()) return 1;
    Settle();
    // As the creator opens it: the pages filled, then the wizard shown.
    double start = NowMs();
    if (!creator::OpenMedium(wizard, medium).empty()) return 1;
    wizard.Show();
    Settle();
    open.push_back(NowMs() - start);

    Click(wizard.hwnd(), creator::Init::kBtnOK);  // to page 1
    Settle();
    start = NowMs();
    Click(wizard.hwnd(), creator::Init::kBtnOK);  // to page 2
    Settle();
    page2.push_back(NowMs() - start);

    HWND category_list = Descendant(wizard.hwnd(), creator::ListsPage::kCatList);
    HWND item_list = Descendant(wizard.hwnd(), creator::ListsPage::kItemList);
    if (!category_list || !item_list || !IsWindowVisible(category_list)) return 1;
    categories = static_cast<int>(SendMessageW(category_list, LB_GETCOUNT, 0, 0));
    for (int k = 1; k <= 3 && k < categories; ++k) {
      start = NowMs();
      Choose(category_list, k);
      Settle();
      select.push_back(NowMs() - start);
    }
    items = static_cast<int>(SendMessageW(item_list, LB_GETCOUNT, 0, 0));
  }
  if (select.empty()) return 1;
  std::printf("creator: a medium of %d categories, %d items in the last one selected\n", categories,
              items);
  Print("opening it, until shown", open);
  Print("stepping from page 1 to page 2", page2);
  Print("selecting a category", select);
  return 0;
}
