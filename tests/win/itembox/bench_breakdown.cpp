/*
 * Times what building, changing, painting, loading a picture into and destroying an item box
 * costs, one Windows call at a time, and prints the median of forty calls for each. Breakdown runs
 * five stages in a fixed order. Each stage makes its own Panel in the host and runs PaintUntilIdle
 * before the clock starts, so a timed call pays only for itself. Where one part is measured, plain
 * holder windows with the box's styles stand in for boxes. Painting, pictures and destruction use
 * real XPC boxes.
 */
#include "bench_breakdown.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "itembox/win/shared_gdi.h"
#include "itembox/win/xpc.h"
#include "support.h"
#include "win32/handles.h"

namespace itembox_bench {

namespace {

using itembox::XPC;

// Forty calls per row. With an even count, Median takes the sorted value at index 20, the upper of
// the two middle ones.
constexpr int kCalls = 40;
// The same two-line description that most items of the tab benchmark carry.
constexpr wchar_t kTwoLines[] =
    L"Descripci\u00f3n del programa, en dos l\u00edneas\r\ncomo suele tenerla.";
// Seven lines, more than the five the description shows without its scroll bar, so the mask is
// hidden and the bar gets painted.
constexpr wchar_t kSevenLines[] = L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7";

// One result line: the label padded to 62 columns, then the seconds as microseconds (0.0000125 s
// prints as 12.5 us).
void Row(const std::string& what, double seconds) {
  std::printf("  %-62s %8.1f us\n", what.c_str(), seconds * 1e6);
}

// Times `act(i)` for each i below kCalls, one call at a time: the median.
template <typename Act>
double EachCall(Act act) {
  std::vector<double> times;
  for (int i = 0; i < kCalls; ++i) {
    // Only the call itself sits between the two clock readings. Windows the call makes are not
    // destroyed here; they stay in the stage's panel.
    const double start = Now();
    act(i);
    times.push_back(Now() - start);
  }
  return Median(times);
}

// A window with the box's styles, of a class of its own, at box i's place.
HWND MakeHolder(HWND parent, int i, bool shown) {
  // Registers the holder class once per process, on the first call. If registration fails, every
  // later call returns null.
  static const bool registered = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = win::Instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"ItemBoxBenchHolder";
    return RegisterClassW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  // Six places, three rows of two, reused in turn: holder 7 lands where holder 1 is, so forty
  // holders pile up on six spots.
  const RECT r = Place(i % 6);
  return CreateWindowExW(WS_EX_CONTROLPARENT, L"ItemBoxBenchHolder", L"",
                         WS_CHILD | WS_CLIPCHILDREN | (shown ? WS_VISIBLE : 0), r.left, r.top,
                         r.right - r.left, r.bottom - r.top, parent, nullptr, win::Instance(),
                         nullptr);
}

// A push button at the go button's place in a shown template box (157, 98, 70 x 21), as child 1 of
// `parent`.
HWND MakeButton(HWND parent) {
  return win::CreateControl(L"BUTTON", L" Instalar ", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0,
                            157, 98, 70, 21, parent, 1);
}

// A read-only multi-line edit with a vertical scroll bar, at the description's place (60, 32, 251
// x 59).
HWND MakeEdit(HWND parent) {
  return win::CreateControl(L"EDIT", L"",
                            ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_CLIPSIBLINGS | WS_VISIBLE,
                            0, 60, 32, 251, 59, parent, 3);
}

void Creation(HWND host) {
  std::printf("creating (CreateWindowExW)\n");
  {
    // The holder's own creation is timed in a panel of its own. The holder is hidden, so making it
    // paints nothing.
    Panel panel(host);
    PaintUntilIdle();
    Row("the box's window, hidden", EachCall([&](int i) { MakeHolder(panel.hwnd(), i, false); }));
  }
  const struct {
    const char* what;
    const wchar_t* cls;
    const wchar_t* text;
    DWORD style;
  } parts[] = {
      {"EDIT (description), in a hidden box", L"EDIT", L"",
       ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_CLIPSIBLINGS},
      {"STATIC (mask), in a hidden box", L"STATIC", L"", 0},
      {"BUTTON, in a hidden box", L"BUTTON", L"", BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON with its caption, in a hidden box", L"BUTTON", L" Instalar ",
       BS_PUSHBUTTON | WS_TABSTOP},
  };
  // Each kind of part gets a fresh panel with forty hidden holders, made and painted before the
  // clock runs, so a row counts only the part's creation. The part carries WS_VISIBLE yet stays
  // unseen, because its holder is hidden.
  for (const auto& part : parts) {
    Panel panel(host);
    std::vector<HWND> holders;
    for (int i = 0; i < kCalls; ++i) holders.push_back(MakeHolder(panel.hwnd(), i, false));
    PaintUntilIdle();
    Row(part.what, EachCall([&](int i) {
          win::CreateControl(part.cls, part.text, part.style | WS_VISIBLE, 0, 60, 32, 70, 21,
                             holders[static_cast<std::size_t>(i)], 1);
        }));
  }
  {
    // For comparison: the same button made straight into the shown panel, where it can be seen at
    // once.
    Panel panel(host);
    PaintUntilIdle();
    Row("BUTTON, in the shown panel", EachCall([&](int i) {
          const RECT r = Place(i);
          win::CreateControl(L"BUTTON", L" Instalar ", BS_PUSHBUTTON | WS_VISIBLE, 0, r.left, r.top,
                             81, 21, panel.hwnd(), i + 1);
        }));
  }
}

void Changes(HWND host) {
  // Every change is timed twice: on parts of hidden holders, then on parts of shown ones, where a
  // change may have to repaint.
  for (const bool shown : {false, true}) {
    const std::string where = shown ? ", shown box" : ", hidden box";
    std::printf("changing a part%s\n", shown ? " of a shown box" : " of a hidden box");
    Panel panel(host);
    std::vector<HWND> buttons, edits;
    for (int i = 0; i < kCalls; ++i) {
      HWND holder = MakeHolder(panel.hwnd(), i, shown);
      buttons.push_back(MakeButton(holder));
      edits.push_back(MakeEdit(holder));
    }
    PaintUntilIdle();
    auto at = [](const std::vector<HWND>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    Row("WM_SETFONT without redraw (BUTTON)" + where, EachCall([&](int i) {
          // FALSE as lParam tells the button not to redraw with its new font.
          SendMessageW(at(buttons, i), WM_SETFONT,
                       reinterpret_cast<WPARAM>(itembox::ControlFont(96)), FALSE);
        }));
    Row("SetWindowTextW (BUTTON)" + where,
        EachCall([&](int i) { SetWindowTextW(at(buttons, i), L" Web "); }));
    Row("SetWindowTextW (EDIT, two lines)" + where,
        EachCall([&](int i) { SetWindowTextW(at(edits, i), kTwoLines); }));
    Row("EM_GETLINECOUNT" + where,
        EachCall([&](int i) { SendMessageW(at(edits, i), EM_GETLINECOUNT, 0, 0); }));
    // MakeButton put each button at x 157, so the first call for each i really moves it to 181.
    Row("SetWindowPos moving a part" + where, EachCall([&](int i) {
          SetWindowPos(at(buttons, i), nullptr, 181, 98, 70, 21, SWP_NOZORDER | SWP_NOACTIVATE);
        }));
    // The same coordinates as the row before. Each button is already at 181, so this times a
    // SetWindowPos that changes nothing.
    Row("SetWindowPos to where the part is" + where, EachCall([&](int i) {
          SetWindowPos(at(buttons, i), nullptr, 181, 98, 70, 21, SWP_NOZORDER | SWP_NOACTIVATE);
        }));
    // Every button was made with WS_VISIBLE, so this times showing a part that already has it.
    Row("ShowWindow(SW_SHOWNA) of a shown part" + where,
        EachCall([&](int i) { ShowWindow(at(buttons, i), SW_SHOWNA); }));
    Row("EnableWindow (no change)" + where,
        EachCall([&](int i) { EnableWindow(at(buttons, i), TRUE); }));
    // Paints what the changes invalidated, so that painting isn't charged to the next block.
    PaintUntilIdle();
  }
  std::printf("showing\n");
  Panel panel(host);
  std::vector<HWND> holders;
  for (int i = 0; i < kCalls; ++i) {
    // Hidden holders with four parts, like a box: the description, two buttons, and a STATIC where
    // the mask sits.
    holders.push_back(MakeHolder(panel.hwnd(), i, false));
    MakeEdit(holders.back());
    MakeButton(holders.back());
    MakeButton(holders.back());
    win::CreateControl(L"STATIC", L"", WS_VISIBLE, 0, 294, 30, 17, 63, holders.back(), 4);
  }
  PaintUntilIdle();
  // Shows each holder without drawing it. The next row only invalidates the holder and all its
  // parts; the painting is left to the PaintUntilIdle at the end.
  Row("SetWindowPos(SWP_SHOWWINDOW | SWP_NOREDRAW), a box of 4 parts", EachCall([&](int i) {
        SetWindowPos(holders[static_cast<std::size_t>(i)], nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         SWP_NOACTIVATE);
      }));
  Row("RedrawWindow(RDW_INVALIDATE | RDW_ALLCHILDREN) of that box", EachCall([&](int i) {
        RedrawWindow(holders[static_cast<std::size_t>(i)], nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      }));
  PaintUntilIdle();
}

// Paints `window` (and its frame) at once; the time it took.
double PaintNow(HWND window, UINT more = 0) {
  // RDW_UPDATENOW paints before RedrawWindow returns, and GdiFlush sends on any batched GDI work,
  // so both are in the time.
  const double start = Now();
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | more);
  GdiFlush();
  return Now() - start;
}

void Painting(HWND host, const itembox::ItemBoxState& state) {
  std::printf("painting one shown box (alone in the panel)\n");
  Panel panel(host);
  // A memory DC, compatible with the panel's screen, holding a bitmap of the template box's size.
  // WM_PRINTCLIENT draws the box's client area into it without touching the screen.
  win::WindowDc screen(panel.hwnd());
  win::OwnedMemoryDc memory(CreateCompatibleDC(screen.get()));
  win::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), itembox::kTemplateBoxWidth,
                                                 itembox::kTemplateBoxHeight));
  win::Selection selected(memory.get(), bitmap.get());
  std::vector<double> back, whole_covered, whole_bar, own, edit_covered, edit_bar, mask, button;
  for (int i = 0; i < kCalls; ++i) {
    // One box per pass. It goes out of scope at the end of the pass, so the panel never holds more
    // than one.
    auto box = XPC::CreateFrom(state, panel.hwnd(), Place(i % 6), 96);
    if (!box) break;
    box->Show();
    box->SetCaption(L"Programa");
    // Odd passes get seven lines (scroll bar shown), even passes get two (mask covering it). Their
    // times go to separate vectors.
    box->SetInfo(i % 2 ? kSevenLines : kTwoLines);
    // Lets the new box finish its first painting, so the timings below start from a painted box.
    PaintUntilIdle();
    double start = Now();
    SendMessageW(box->hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
    GdiFlush();
    back.push_back(Now() - start);
    (i % 2 ? whole_bar : whole_covered).push_back(PaintNow(box->hwnd(), RDW_ALLCHILDREN));
    // RDW_NOCHILDREN repaints the box's own window alone: header, image and outline, without the
    // parts.
    own.push_back(PaintNow(box->hwnd(), RDW_NOCHILDREN));
    (i % 2 ? edit_bar : edit_covered).push_back(PaintNow(box->Description()));
    mask.push_back(PaintNow(box->Mask()));
    button.push_back(PaintNow(box->GoButton()));
  }
  Row("the box with its parts, scroll bar covered (RDW_UPDATENOW)", Median(whole_covered));
  Row("the box with its parts, scroll bar shown", Median(whole_bar));
  Row("the box's own window (header, image, outline)", Median(own));
  Row("  of which the painting into the back buffer (WM_PRINTCLIENT)", Median(back));
  Row("the description, scroll bar covered", Median(edit_covered));
  Row("the description, scroll bar shown", Median(edit_bar));
  Row("the mask", Median(mask));
  Row("a button", Median(button));
}

void Images(HWND host, const itembox::ItemBoxState& state) {
  std::printf("LoadPicture, then the image painted\n");
  Panel panel(host);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::vector<std::unique_ptr<XPC>> boxes;
  // Six shown boxes take the loads in turn (i % 6). If one cannot be made, the stage ends before
  // any file is copied.
  for (int i = 0; i < 6; ++i) {
    boxes.push_back(XPC::CreateFrom(state, panel.hwnd(), Place(i), 96));
    if (!boxes.back()) return;
    boxes.back()->Show();
  }
  PaintUntilIdle();
  auto load = [&](int i, const std::wstring& path) {
    XPC& box = *boxes[static_cast<std::size_t>(i % 6)];
    box.LoadPicture(path);
    // Paints at once whatever the load left waiting, so painting the image is in the time.
    RedrawWindow(box.hwnd(), nullptr, nullptr, RDW_UPDATENOW);
  };
  // Forty copies of the fixture under new names, one per call, so no load in the first row can
  // reuse a file read before.
  std::vector<std::wstring> fresh;
  for (int i = 0; i < kCalls; ++i) {
    fresh.push_back(std::wstring(temp) + L"itembox-breakdown-" + std::to_wstring(i) + L".png");
    CopyFileW(itembox_test::Fixture(L"half.png").c_str(), fresh.back().c_str(), FALSE);
  }
  Row("a PNG file not read before",
      EachCall([&](int i) { load(i, fresh[static_cast<std::size_t>(i)]); }));
  Row("the same PNG file again",
      EachCall([&](int i) { load(i, itembox_test::Fixture(L"half.png")); }));
  // The recorder program's own path; the row labels this as loading a program's icon.
  const std::wstring program = itembox_test::ProgramFolder() + L"arg_recorder.exe";
  Row("a program's icon", EachCall([&](int i) { load(i, program); }));
  for (const auto& path : fresh) DeleteFileW(path.c_str());
}

void Destruction(HWND host, const itembox::ItemBoxState& state) {
  std::printf("destroying (the box's destructor)\n");
  // Shown boxes first, then hidden ones, each kind in a fresh panel. A failed creation ends the
  // stage early.
  for (const bool shown : {true, false}) {
    Panel panel(host);
    std::vector<std::unique_ptr<XPC>> boxes;
    for (int i = 0; i < kCalls; ++i) {
      boxes.push_back(XPC::CreateFrom(state, panel.hwnd(), Place(i), 96));
      if (!boxes.back()) return;
      boxes.back()->SetInfo(kTwoLines);
      if (shown) boxes.back()->Show();
    }
    PaintUntilIdle();
    // reset runs the box's destructor, one box per timed call: call i destroys box i.
    Row(shown ? "a shown box" : "a hidden box",
        EachCall([&](int i) { boxes[static_cast<std::size_t>(i)].reset(); }));
    PaintUntilIdle();
  }
}

}  // namespace

// Prints one heading; each stage then prints its own title and rows.
void Breakdown(HWND host, const itembox::ItemBoxState& state) {
  std::printf("where one box's time goes: median of %d calls each\n", kCalls);
  Creation(host);
  Changes(host);
  Painting(host, state);
  Images(host, state);
  Destruction(host, state);
}

}  // namespace itembox_bench
