// The creator's windows moved to a monitor at 150 % (WM_DPICHANGED for 144
// dpi, with the place Windows suggests) and back: each takes the suggested
// place, lays its design out again grown by half, with its fonts made for
// the new dpi, and comes back to exactly what it showed at 96 dpi.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "autorun_support.h"
#include "creator/texts.h"
#include "creator/win/choosers.h"
#include "creator/win/config_dialog.h"
#include "creator/win/inf_entry_dialog.h"
#include "creator/win/input_box.h"
#include "creator/win/item_form.h"
#include "creator/win/preview.h"
#include "creator/win/wizard.h"
#include "win32/screen_units.h"

namespace creator {
namespace {

using autorun_test::Titled;
using autorun_test::WhenShown;

// A control as it shows: its class, its place in its parent and its font.
struct Part {
  std::wstring class_name;
  bool fitted;  // sized by its text or font: a label, a check box, a combo box's field
  RECT place;
  LONG font_height;
};

struct Look {
  HWND window;
  RECT client;
  std::vector<Part> parts;  // every descendant on show, in the order Windows lists them
};

// Shown within `top`, whether `top` itself is or not: the controls of a
// hidden window are looked at as they would show.
bool OnShow(HWND control, HWND top) {
  for (HWND w = control; w && w != top; w = GetParent(w)) {
    if (!(GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE)) return false;
  }
  return true;
}

BOOL CALLBACK AddPart(HWND control, LPARAM look_address) {
  auto* look = reinterpret_cast<Look*>(look_address);
  if (!OnShow(control, look->window)) return TRUE;
  Part part;
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  part.class_name = name;
  const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  part.fitted = part.class_name == L"Static" || part.class_name == L"ComboBox" ||
                (part.class_name == L"Button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX));
  GetWindowRect(control, &part.place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&part.place), 2);
  LOGFONTW font = {};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  part.font_height = handle && GetObjectW(handle, sizeof(font), &font) ? font.lfHeight : 0;
  look->parts.push_back(part);
  return TRUE;
}

Look LookOf(HWND window) {
  Look look;
  look.window = window;
  GetClientRect(window, &look.client);
  EnumChildWindows(window, &AddPart, reinterpret_cast<LPARAM>(&look));
  return look;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// WM_DPICHANGED for `dpi`, suggesting the window's place with its client area
// `client_width` × `client_height`.
void MoveToDpi(HWND window, int dpi, int client_width, int client_height) {
  RECT suggested = {};
  GetWindowRect(window, &suggested);
  RECT frame = {0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  suggested.right = suggested.left + (frame.right - frame.left);
  suggested.bottom = suggested.top + (frame.bottom - frame.top);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// At 144 dpi `after` is `before` grown by half: the client area and every
// control drawn from its design's place (labels and check boxes sized to
// their texts follow their fonts instead, which grow by a little more), every
// font made for 144 dpi. Back at 96 dpi, everything is as it was.
void ExpectScaledAndBack(HWND window, const char* what) {
  SCOPED_TRACE(what);
  const Look before = LookOf(window);
  MoveToDpi(window, 144, before.client.right * 3 / 2, before.client.bottom * 3 / 2);
  const Look after = LookOf(window);
  ASSERT_EQ(after.parts.size(), before.parts.size());
  EXPECT_NEAR(after.client.right, before.client.right * 1.5, 1);
  EXPECT_NEAR(after.client.bottom, before.client.bottom * 1.5, 1);
  int fonts = 0;
  for (std::size_t i = 0; i < before.parts.size(); ++i) {
    const Part& was = before.parts[i];
    const Part& is = after.parts[i];
    SCOPED_TRACE(testing::Message()
                 << i << " " << std::string(was.class_name.begin(), was.class_name.end()));
    EXPECT_NEAR(is.place.top, was.place.top * 1.5, 1.5);
    EXPECT_NEAR(is.place.left, was.place.left * 1.5, was.fitted ? 6 : 1.5);
    if (!was.fitted) {
      EXPECT_NEAR(is.place.right - is.place.left, (was.place.right - was.place.left) * 1.5, 2);
      EXPECT_NEAR(is.place.bottom - is.place.top, (was.place.bottom - was.place.top) * 1.5, 2);
    }
    if (was.font_height != 0) {
      ++fonts;
      // 8 and 8.25 pt are both 11 pixels at 96 dpi; at 144 they are 16 and 17.
      EXPECT_TRUE(is.font_height == win::FontHeight(825, 144) ||
                  is.font_height == win::FontHeight(800, 144))
          << is.font_height;
    }
  }
  EXPECT_GT(fonts, 0);

  MoveToDpi(window, 96, before.client.right, before.client.bottom);
  const Look back = LookOf(window);
  EXPECT_TRUE(Same(back.client, before.client));
  ASSERT_EQ(back.parts.size(), before.parts.size());
  for (std::size_t i = 0; i < before.parts.size(); ++i) {
    EXPECT_TRUE(Same(back.parts[i].place, before.parts[i].place)) << i;
    EXPECT_EQ(back.parts[i].font_height, before.parts[i].font_height) << i;
  }
}

TEST(DpiChange, TheDialogsFollowTheirWindow) {
  WhenShown(Titled(L"Pregunta"), [](HWND box) {
    ExpectScaledAndBack(box, "input box");
    autorun_test::Press(box, IDCANCEL);
  });
  AskText(nullptr, L"¿Nombre?", L"Pregunta");

  WhenShown(Titled(texts::kConfigCaption), [](HWND box) {
    ExpectScaledAndBack(box, "Configuración");
    autorun_test::Press(box, IDCANCEL);
  });
  ShowConfigDialog(nullptr);

  WhenShown(Titled(L"Datos"), [](HWND box) {
    ExpectScaledAndBack(box, "item editor");
    autorun_test::Press(box, IDCANCEL);
  });
  ItemForm form({L"Datos", L"&Agregar", L"&Cancelar", {}, false});
  form.Show(nullptr);

  WhenShown(Titled(texts::kAddEntryCaption), [](HWND box) {
    ExpectScaledAndBack(box, "entry dialog");
    autorun_test::Press(box, IDCANCEL);
  });
  INFMnuItem entry({texts::kAddEntryCaption, texts::kEntryOk, texts::kEntryCancel, L"", L"", true});
  entry.Show(nullptr);
  EXPECT_TRUE(autorun_test::AllServed());
}

TEST(DpiChange, ThePreviewAndItsBoxFollowTheirWindow) {
  const HWND wizard = CreateWindowExW(0, L"STATIC", L"Asistente", WS_OVERLAPPED | WS_CAPTION, 200,
                                      150, 501, 392, nullptr, nullptr, nullptr, nullptr);
  win::MagneticWindows magnetic;
  frmPrev preview;
  ASSERT_TRUE(preview.Show(wizard, 96, magnetic, {0xE0E0E0, 0xFFFFFF, 0xE0E0E0, 0x808080}));
  ExpectScaledAndBack(preview.hwnd(), "preview");
  DestroyWindow(preview.hwnd());
  DestroyWindow(wizard);
}

// The wizard ends the thread's message loop when it goes: the quit it posts
// is taken back, so that the next test's modal loops run.
class Wizard : public Init {
 public:
  ~Wizard() override {
    if (hwnd()) DestroyWindow(hwnd());
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
};

TEST(DpiChange, TheWizardFollowsItsWindowOnEveryPage) {
  Wizard wizard;
  ASSERT_TRUE(wizard.Create());
  const auto next = [&wizard] {
    const HWND button = GetDlgItem(wizard.hwnd(), Init::kBtnOK);
    SendMessageW(wizard.hwnd(), WM_COMMAND, MAKEWPARAM(Init::kBtnOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  };
  // Page 0 asks nothing with a title and a text.
  HWND title = nullptr, text = nullptr;
  for (HWND c = FindWindowExW(wizard.hwnd(), nullptr, nullptr, nullptr); c;
       c = FindWindowExW(wizard.hwnd(), c, nullptr, nullptr)) {
    if (!title) title = GetDlgItem(c, 1001);
    if (!text) text = GetDlgItem(c, 1003);
  }
  ASSERT_TRUE(title && text);
  SetWindowTextW(title, L"Mi menú");
  SetWindowTextW(text, L"Bienvenido");
  ExpectScaledAndBack(wizard.hwnd(), "page 0");
  for (int page = 1; page <= 3; ++page) {
    next();
    ExpectScaledAndBack(wizard.hwnd(), ("page " + std::to_string(page)).c_str());
  }
}

}  // namespace
}  // namespace creator
