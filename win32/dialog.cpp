#include "win32/dialog.h"

#include <vector>

#include "win32/screen_units.h"
#include "win32/window.h"

namespace win {

namespace {

// An empty template: the box's style, no controls, the dialog font "Tahoma"
// 8 pt (what the designs use). Size and place are set at WM_INITDIALOG.
std::vector<WORD> EmptyTemplate(DWORD style, DWORD ex_style) {
  std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  auto* header = reinterpret_cast<DLGTEMPLATE*>(t.data());
  header->style = style | DS_SETFONT;
  header->dwExtendedStyle = ex_style;
  t.push_back(0);  // no menu
  t.push_back(0);  // the standard dialog class
  t.push_back(0);  // no title yet
  t.push_back(8);  // point size
  for (const wchar_t* p = L"Tahoma"; *p; ++p) t.push_back(static_cast<WORD>(*p));
  t.push_back(0);
  if (t.size() % 2) t.push_back(0);  // DWORD-aligned end
  return t;
}

}  // namespace

INT_PTR Dialog::ShowModal(HWND owner) {
  owner_ = owner;
  activated_ = false;
  const Frame frame = Describe();
  std::vector<WORD> t = EmptyTemplate(frame.style, frame.ex_style);
  return DialogBoxIndirectParamW(Instance(), reinterpret_cast<DLGTEMPLATE*>(t.data()), owner,
                                 &Dialog::Proc, reinterpret_cast<LPARAM>(this));
}

bool Dialog::OnCommand(int, int, HWND) { return false; }

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*) { return false; }

void Dialog::End(INT_PTR code) {
  if (hwnd_) EndDialog(hwnd_, code);
}

HWND Dialog::AddControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                        const RECT& place, int id) {
  HWND control =
      CreateControl(class_name, text, style | WS_VISIBLE, ex_style, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, hwnd_, id);
  if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  return control;
}

HFONT Dialog::Font() const {
  return reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
}

int Dialog::Twips(int twips) { return TwipsToPixels(twips); }

RECT Dialog::TwipsRect(int left, int top, int width, int height) {
  const int x = Twips(left), y = Twips(top);
  return {x, y, x + Twips(width), y + Twips(height)};
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Dialog* self = nullptr;
  if (msg == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lparam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    self->hwnd_ = hwnd;
  } else {
    self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!self) return FALSE;

  try {
    switch (msg) {
      case WM_INITDIALOG: {
        const Frame frame = self->Describe();
        SetWindowTextW(hwnd, frame.caption.c_str());
        RECT outer = {0, 0, frame.client_width, frame.client_height};
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        RECT around = {};
        if (!self->owner_ || !GetWindowRect(self->owner_, &around)) {
          SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
        }
        const int x = around.left + ((around.right - around.left) - width) / 2;
        const int y = around.top + ((around.bottom - around.top) - height) / 2;
        SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        self->OnInit();
        return TRUE;  // the first control with WS_TABSTOP gets the focus
      }
      case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE && !self->activated_) {
          self->activated_ = true;
          self->OnFirstActivate();
        }
        break;
      case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (self->OnCommand(id, HIWORD(wparam), reinterpret_cast<HWND>(lparam))) return TRUE;
        if (id == IDCANCEL) {
          self->End(IDCANCEL);
          return TRUE;
        }
        return FALSE;
      }
      case WM_NCDESTROY:
        self->hwnd_ = nullptr;
        return FALSE;
      default:
        break;
    }
    INT_PTR result = 0;
    if (self->OnMessage(msg, wparam, lparam, &result)) {
      SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
      return msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN ||
                     msg == WM_CTLCOLORDLG || msg == WM_CTLCOLORLISTBOX
                 ? result
                 : TRUE;
    }
  } catch (...) {
    // No exception may cross into Windows.
  }
  return FALSE;
}

}  // namespace win
