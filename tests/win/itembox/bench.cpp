// What one item box costs, against one plain push button per box measured in
// the same run: building a tab of boxes as the menu builder does (copy of the
// template, shown, filled), painting it, and how the cost grows with thousands
// of boxes. Prints medians and ratios; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "itembox/win/xpc.h"
#include "support.h"

namespace {

using itembox::XPC;

constexpr int kTab = 40;
constexpr int kRepetitions = 9;
constexpr int kMany = 2000;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Where the builder puts box i: two columns, row after row (pixels).
RECT Place(int i) {
  const int left = 24 + (i % 2) * (itembox::kTemplateBoxWidth + 24);
  const int top = 16 + (i / 2) * (itembox::kTemplateBoxHeight + 33);
  return {left, top, left + itembox::kTemplateBoxWidth, top + itembox::kTemplateBoxHeight};
}

// The panel the boxes go into, fresh for every run.
class Panel : public win::Window {
 public:
  explicit Panel(HWND host) {
    RECT client;
    GetClientRect(host, &client);
    CreateWin(L"ItemBoxBenchPanel", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
              L"", 0, 0, client.right, client.bottom, host, nullptr, CS_DBLCLKS,
              GetSysColorBrush(COLOR_BTNFACE));
  }
};

struct Times {
  double build = 0;  // seconds for the whole tab
  double paint = 0;
};

void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

Times Buttons(HWND host) {
  Panel panel(host);
  itembox_test::Pump();
  const double start = Now();
  for (int i = 0; i < kTab; ++i) {
    const RECT r = Place(i);
    HWND button = win::CreateControl(L"BUTTON", L" Instalar ", BS_PUSHBUTTON | WS_TABSTOP, 0,
                                     r.left, r.top, 81, 21, panel.hwnd(), i + 1);
    ShowWindow(button, SW_SHOW);
  }
  const double built = Now();
  PaintNow(panel.hwnd());
  return {built - start, Now() - built};
}

void Fill(XPC& box, int i, const std::wstring& image, bool batched) {
  std::optional<itembox::ItemBox::Batch> batch;
  if (batched) batch.emplace(box);
  box.SetCaption(L"Programa n\u00famero " + std::to_wstring(i));
  box.SetEXE1(L"D:\\\\Programas\\setup" + std::to_wstring(i) + L".exe");
  box.SetParam1(L"/S");
  box.SetBtnGoCaption(L" Instalar ");
  box.SetMinimized1(true);
  box.SetBtnSecEna(0);
  box.SetEXE2(L"www.example.org");
  box.SetBtnSecCaption(L" Web ");
  box.SetMinimized2(false);
  box.SetInfo(L"Descripci\u00f3n del programa, en dos l\u00edneas\r\ncomo suele tenerla un item.");
  if (!image.empty()) box.LoadPicture(image);
}

Times Boxes(HWND host, const itembox::ItemBoxState& state, const std::wstring& image,
            bool batched) {
  Panel panel(host);
  itembox_test::Pump();
  std::vector<std::unique_ptr<XPC>> boxes;
  const double start = Now();
  for (int i = 0; i < kTab; ++i) {
    auto box = XPC::CreateFrom(state, panel.hwnd(), Place(i));
    if (!box) break;
    box->Show();
    Fill(*box, i, image, batched);
    boxes.push_back(std::move(box));
  }
  const double built = Now();
  PaintNow(panel.hwnd());
  const Times times{built - start, Now() - built};
  boxes.clear();
  return times;
}

// The three measurements take turns in every repetition, so that whatever
// else the machine does weighs on all of them alike; ratios are taken per
// repetition.
struct Result {
  std::vector<double> build, paint, build_ratio, paint_ratio;
  void Add(const Times& t, const Times& base) {
    build.push_back(t.build);
    paint.push_back(t.paint);
    build_ratio.push_back(t.build / base.build);
    paint_ratio.push_back(t.paint / base.paint);
  }
};

void Report(const char* what, const Result& r) {
  std::printf("  %-34s %8.1f us/box  (x%5.1f)   paint %7.2f ms/tab (x%5.1f)\n", what,
              Median(r.build) / kTab * 1e6, Median(r.build_ratio), Median(r.paint) * 1e3,
              Median(r.paint_ratio));
}

// Builds kMany boxes into one panel; the cost of the first and last hundred
// tells whether a box costs more as the panel fills.
void Many(HWND host, const itembox::ItemBoxState& state) {
  Panel panel(host);
  std::vector<std::unique_ptr<XPC>> boxes;
  std::vector<double> each;
  const DWORD user_before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  const DWORD gdi_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (int i = 0; i < kMany; ++i) {
    const double start = Now();
    auto box = XPC::CreateFrom(state, panel.hwnd(), Place(i % kTab));
    if (!box) break;
    box->Show();
    Fill(*box, i, L"", true);
    each.push_back(Now() - start);
    boxes.push_back(std::move(box));
  }
  const DWORD user_after = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  const DWORD gdi_after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const std::size_t n = each.size();
  const std::vector<double> first(each.begin(), each.begin() + std::min<std::size_t>(100, n));
  const std::vector<double> last(each.end() - std::min<std::size_t>(100, n), each.end());
  std::printf("  %zu boxes in one panel: first hundred %.1f us/box, last hundred %.1f us/box\n", n,
              Median(first) * 1e6, Median(last) * 1e6);
  if (user_after > user_before) {
    std::printf("  window-manager objects per box: %.2f, GDI objects per box: %.2f\n",
                static_cast<double>(user_after - user_before) / static_cast<double>(n),
                static_cast<double>(gdi_after - gdi_before) / static_cast<double>(n));
  } else {
    std::printf("  window-manager objects per box: 5 windows (this system does not count them)\n");
  }
  const double start = Now();
  boxes.clear();
  std::printf("  destroying them: %.1f us/box\n", (Now() - start) / static_cast<double>(n) * 1e6);
}

}  // namespace

int wmain() {
  itembox_test::Host host(720, 560, L"itembox bench");
  const itembox::ItemBoxState state = itembox::LauncherTemplateState();
  const std::wstring image = itembox_test::Fixture(L"half.png");

  // Warm-up: classes, fonts, the imaging library.
  Buttons(host.hwnd());
  Boxes(host.hwnd(), state, image, true);
  Result base, one_by_one, batched, pictured;
  for (int i = 0; i < kRepetitions; ++i) {
    const Times b = Buttons(host.hwnd());
    base.Add(b, b);
    one_by_one.Add(Boxes(host.hwnd(), state, L"", false), b);
    batched.Add(Boxes(host.hwnd(), state, L"", true), b);
    pictured.Add(Boxes(host.hwnd(), state, image, true), b);
  }

  std::printf("item box: a tab of %d items, median of %d runs, Wine\n", kTab, kRepetitions);
  std::printf("  %-34s %8.1f us/box  (baseline)  paint %7.2f ms/tab\n", "plain BUTTON per box",
              Median(base.build) / kTab * 1e6, Median(base.paint) * 1e3);
  Report("item box: copy, show, ten setters", one_by_one);
  Report("  ... setters in one batch", batched);
  Report("  ... batch and a PNG image", pictured);
  std::printf(
      "  a tab of %d boxes with images: %.1f ms to build, %.1f ms to paint "
      "(a 60 Hz frame is 16.7 ms)\n",
      kTab, Median(pictured.build) * 1e3, Median(pictured.paint) * 1e3);
  Many(host.hwnd(), state);
  return 0;
}
