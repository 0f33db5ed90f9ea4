// What item boxes cost under Wine, against one plain push button per box
// measured in the same run: a tab of 40 and of 200 boxes built as the menu
// builder does (copy of the template, shown, filled) or made filled at once,
// with and without pictures, painted and destroyed; where one box's time
// goes; how the cost grows with thousands of boxes.
// Prints medians and ratios; asserts nothing. The program carries the
// launcher's manifest, so its controls are the launcher's.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_breakdown.h"
#include "bench_timing.h"
#include "itembox/win/xpc.h"
#include "support.h"

namespace {

using itembox::XPC;
using itembox_bench::Median;
using itembox_bench::Now;
using itembox_bench::PaintUntilIdle;
using itembox_bench::Panel;
using itembox_bench::Place;

constexpr int kRepetitions = 7;
constexpr int kMany = 2000;

// What the boxes of a run show, and how they are made.
enum class Kind { kBoxes, kFilled, kSharedImage, kOwnImages };

struct Times {
  double build = 0;  // seconds for the whole tab: create, show, fill
  double paint = 0;
  double destroy = 0;
};

// Item i as a document has it: mostly short descriptions, every fourth one
// long enough to need its scroll bar.
itembox::ItemBoxProperties Item(itembox::ItemBoxProperties props, int i) {
  props.Caption = L"Programa n\u00famero " + std::to_wstring(i);
  props.EXE1 = L"D:\\\\Programas\\setup" + std::to_wstring(i) + L".exe";
  props.Param1 = L"/S";
  props.BtnGoCaption = L" Instalar ";
  props.Minimized1 = true;
  props.BtnSecEna = i % 3 == 2 ? 1 : 0;
  props.EXE2 = L"www.example.org";
  props.BtnSecCaption = L" Web ";
  props.Minimized2 = false;
  props.Info = i % 4 == 3
                   ? L"Una descripci\u00f3n larga, de las que no caben en el cuadro: primera "
                     L"l\u00ednea,\r\nsegunda,\r\ntercera,\r\ncuarta,\r\nquinta\r\ny sexta."
                   : L"Descripci\u00f3n del programa, en dos l\u00edneas\r\ncomo suele tenerla.";
  return props;
}

// Fills a box through its setters, as the menu builder does.
void Fill(XPC& box, int i) {
  const itembox::ItemBoxProperties item = Item(box.Properties(), i);
  itembox::ItemBox::Batch batch(box);
  box.SetCaption(item.Caption);
  box.SetEXE1(item.EXE1);
  box.SetParam1(item.Param1);
  box.SetBtnGoCaption(item.BtnGoCaption);
  box.SetMinimized1(item.Minimized1);
  box.SetBtnSecEna(item.BtnSecEna);
  box.SetEXE2(item.EXE2);
  box.SetBtnSecCaption(item.BtnSecCaption);
  box.SetMinimized2(item.Minimized2);
  box.SetInfo(item.Info);
}

// Copies of the PNG fixture under `count` names never used before in this
// run, so that no two boxes share a file and nothing read earlier helps;
// removed at the end.
class OwnImages {
 public:
  explicit OwnImages(int count) {
    static int made = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    for (int i = 0; i < count; ++i) {
      paths_.push_back(std::wstring(temp) + L"itembox-bench-" + std::to_wstring(made++) + L".png");
      CopyFileW(itembox_test::Fixture(L"half.png").c_str(), paths_.back().c_str(), FALSE);
    }
  }
  OwnImages(const OwnImages&) = delete;
  OwnImages& operator=(const OwnImages&) = delete;
  ~OwnImages() {
    for (const auto& path : paths_) DeleteFileW(path.c_str());
  }
  const std::wstring& operator[](int i) const { return paths_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<std::wstring> paths_;
};

Times Buttons(HWND host, int count) {
  Panel panel(host);
  PaintUntilIdle();
  std::vector<HWND> buttons;
  const double start = Now();
  for (int i = 0; i < count; ++i) {
    const RECT r = Place(i);
    buttons.push_back(win::CreateControl(L"BUTTON", L" Instalar ",
                                         BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, r.left, r.top,
                                         81, 21, panel.hwnd(), i + 1));
  }
  Times times;
  times.build = Now() - start;
  double mark = Now();
  PaintUntilIdle();
  times.paint = Now() - mark;
  mark = Now();
  for (HWND button : buttons) DestroyWindow(button);
  PaintUntilIdle();
  times.destroy = Now() - mark;
  return times;
}

Times Boxes(HWND host, const itembox::ItemBoxState& state, int count, Kind kind) {
  const OwnImages own(kind == Kind::kOwnImages ? count : 0);
  Panel panel(host);
  PaintUntilIdle();
  const std::wstring shared = itembox_test::Fixture(L"half.png");
  const itembox::ItemBoxProperties copy = PropertiesForCopy(state, itembox::Variant::kLauncher);
  std::vector<std::unique_ptr<XPC>> boxes;
  const double start = Now();
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<XPC> box;
    if (kind == Kind::kFilled) {
      box = XPC::CreateFilled(copy, Item(copy, i), panel.hwnd(), Place(i), 96);
      if (!box) break;
      box->Show();
    } else {
      box = XPC::CreateFrom(state, panel.hwnd(), Place(i), 96);
      if (!box) break;
      box->Show();
      Fill(*box, i);
    }
    if (kind == Kind::kSharedImage) box->LoadPicture(shared);
    if (kind == Kind::kOwnImages) box->LoadPicture(own[i]);
    boxes.push_back(std::move(box));
  }
  Times times;
  times.build = Now() - start;
  double mark = Now();
  PaintUntilIdle();
  times.paint = Now() - mark;
  mark = Now();
  boxes.clear();
  PaintUntilIdle();
  times.destroy = Now() - mark;
  return times;
}

// The runs take turns in every repetition, so that whatever else the machine
// does weighs on all of them alike; ratios are taken per repetition.
struct Result {
  std::vector<Times> runs;
  std::vector<Times> ratios;
  void Add(const Times& t, const Times& base) {
    runs.push_back(t);
    ratios.push_back({t.build / base.build, t.paint / base.paint, t.destroy / base.destroy});
  }
  double Of(double Times::*field, bool ratio) const {
    std::vector<double> values;
    for (const Times& t : ratio ? ratios : runs) values.push_back(t.*field);
    return Median(values);
  }
};

void Report(const char* what, const Result& r, int count, bool baseline) {
  const double build = r.Of(&Times::build, false);
  const double paint = r.Of(&Times::paint, false);
  const double destroy = r.Of(&Times::destroy, false);
  std::printf("  %-28s %7.1f us/box %6.1f ms  | %6.1f ms | %6.1f ms | %6.1f ms", what,
              build / count * 1e6, build * 1e3, paint * 1e3, destroy * 1e3, (build + paint) * 1e3);
  if (baseline) {
    std::printf("   (baseline)\n");
  } else {
    std::printf("   x%.1f  x%.1f  x%.1f\n", r.Of(&Times::build, true), r.Of(&Times::paint, true),
                r.Of(&Times::destroy, true));
  }
}

void Tab(HWND host, const itembox::ItemBoxState& state, int count) {
  Result buttons, boxes, filled, shared, own_images;
  for (int i = 0; i < kRepetitions; ++i) {
    const Times b = Buttons(host, count);
    buttons.Add(b, b);
    boxes.Add(Boxes(host, state, count, Kind::kBoxes), b);
    filled.Add(Boxes(host, state, count, Kind::kFilled), b);
    shared.Add(Boxes(host, state, count, Kind::kSharedImage), b);
    own_images.Add(Boxes(host, state, count, Kind::kOwnImages), b);
  }
  std::printf(
      "a tab of %d boxes, median of %d runs     create+fill+show      | paint    | destroy  | "
      "shown     ratios to the baseline\n",
      count, kRepetitions);
  Report("plain BUTTON per box", buttons, count, true);
  Report("item box: copy, show, setters", boxes, count, false);
  Report("  ... made filled, then shown", filled, count, false);
  Report("  ... one PNG for all", shared, count, false);
  Report("  ... a PNG file each", own_images, count, false);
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
    auto box = XPC::CreateFrom(state, panel.hwnd(), Place(i % 40), 96);
    if (!box) break;
    box->Show();
    Fill(*box, i);
    each.push_back(Now() - start);
    boxes.push_back(std::move(box));
  }
  const DWORD user_after = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  const DWORD gdi_after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const std::size_t n = each.size();
  const std::vector<double> first(each.begin(), each.begin() + std::min<std::size_t>(100, n));
  const std::vector<double> last(each.end() - std::min<std::size_t>(100, n), each.end());
  std::printf("%zu boxes in one panel: first hundred %.1f us/box, last hundred %.1f us/box\n", n,
              Median(first) * 1e6, Median(last) * 1e6);
  if (user_after > user_before) {
    std::printf("  window-manager objects per box: %.2f, GDI objects per box: %.2f\n",
                static_cast<double>(user_after - user_before) / static_cast<double>(n),
                static_cast<double>(gdi_after - gdi_before) / static_cast<double>(n));
  } else {
    std::printf("  window-manager objects per box: not counted by this system\n");
  }
  const double start = Now();
  boxes.clear();
  std::printf("  destroying them: %.1f us/box\n", (Now() - start) / static_cast<double>(n) * 1e6);
}

// One request to the Wine server and its answer: nearly every call a box
// makes is a few of them, so every time below follows this one.
double RoundTrip() {
  std::vector<double> times;
  for (int i = 0; i < 200; ++i) {
    const double start = Now();
    GlobalFindAtomW(L"itembox bench: no such atom");
    times.push_back(Now() - start);
  }
  return Median(times);
}

}  // namespace

int wmain() {
  // The size of the launcher's item panel: three rows of boxes in sight.
  itembox_test::Host host(737, 441, L"itembox bench");
  const itembox::ItemBoxState state = itembox::LauncherTemplateState();

  // Warm-up: classes, fonts, themes, the imaging library.
  Buttons(host.hwnd(), 40);
  Boxes(host.hwnd(), state, 40, Kind::kSharedImage);

  std::printf(
      "item boxes under Wine (a 60 Hz frame is 16.7 ms); a round trip to the server: %.1f us\n",
      RoundTrip() * 1e6);
  Tab(host.hwnd(), state, 40);
  Tab(host.hwnd(), state, 200);
  itembox_bench::Breakdown(host.hwnd(), state);
  Many(host.hwnd(), state);
  return 0;
}
