/*
 * Runs a modal dialog box built from an in-memory template with no controls. ShowModal builds the
 * template and passes the object's address through DialogBoxIndirectParamW, and Proc stores it in
 * DWLP_USER at WM_INITDIALOG so that later messages reach the same object. Init sizes and centres
 * the box for its dpi, lets the subclass make its controls through AddControl into a fresh
 * DesignLayout, then fits them. ChangeDpi redoes the places and the font when the dpi changes. The
 * dpi, the Tahoma font and the layout are state shared by Init, AddControl and ChangeDpi.
 */
#include "win32/dialog.h"

#include <vector>

#include "win32/point_font.h"
#include "win32/window.h"
#include "win32/window_dpi.h"

namespace win {

namespace {

// An empty template: the box's style, no controls, the dialog font "Tahoma"
// 8 pt, which only the dialog manager's own measures use. Size, place and the
// controls' font are set at WM_INITDIALOG.
std::vector<WORD> EmptyTemplate(DWORD style, DWORD ex_style) {
  // The header starts all zero: cdit is 0 for no items, and x, y, cx and cy are 0 because Init
  // sizes and places the box. The 18-byte header takes 9 words.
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
  // Here 9 header words, 4 for menu, class, title and point size, 6 name characters and the
  // terminator make 20 words, already even, so nothing is added.
  if (t.size() % 2) t.push_back(0);  // DWORD-aligned end
  return t;
}

}  // namespace

INT_PTR Dialog::ShowModal(HWND owner) {
  owner_ = owner;
  // Reset on each showing, so OnFirstActivate runs once per showing rather than once per object.
  activated_ = false;
  const Frame frame = Describe();
  std::vector<WORD> t = EmptyTemplate(frame.style, frame.ex_style);
  // `this` arrives as WM_INITDIALOG's lparam. The call returns only when the modal loop ends, so
  // `t` outlives the box's creation.
  return DialogBoxIndirectParamW(Instance(), reinterpret_cast<DLGTEMPLATE*>(t.data()), owner,
                                 &Dialog::Proc, reinterpret_cast<LPARAM>(this));
}

bool Dialog::OnCommand(int, int, HWND) { return false; }

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*) { return false; }

void Dialog::End(INT_PTR code) {
  // Before the box is up, or after WM_NCDESTROY, hwnd_ is null and this does nothing.
  if (hwnd_) EndDialog(hwnd_, code);
}

HWND Dialog::AddControl(const wchar_t* class_name, const wchar_t* text, DWORD style, DWORD ex_style,
                        const Place& place, int id, DesignLayout::Fit fit) {
  // WS_VISIBLE is added here, so controls made in OnInit show without the caller asking for it.
  return layout_.Make(hwnd_, class_name, text, style | WS_VISIBLE, ex_style, place, id, fit);
}

void Dialog::Init() {
  const Frame frame = Describe();
  SetWindowTextW(hwnd_, frame.caption.c_str());
  DialogScalesItself(hwnd_);
  dpi_ = DpiOf(hwnd_);
  font_ = PointFont(L"Tahoma", 825, false, dpi_);
  const RECT client = DesignLayout::ToPixels(frame.client, dpi_);
  // FrameSize turns the design's client size into the window's outer size for these styles at this
  // dpi, so the client area matches the design.
  const SIZE outer = FrameSize(client.right - client.left, client.bottom - client.top,
                               static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)),
                               static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)), dpi_);
  RECT around = {};
  if (!owner_ || !GetWindowRect(owner_, &around)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
  }
  // For example, an owner 800 pixels wide with its left edge at 100 and a box 300 wide gives x =
  // 100 + (800 - 300) / 2 = 350.
  const int x = around.left + ((around.right - around.left) - outer.cx) / 2;
  const int y = around.top + ((around.bottom - around.top) - outer.cy) / 2;
  SetWindowPos(hwnd_, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // A box shown again is made afresh.
  layout_ = DesignLayout();
  // Use must come before OnInit because AddControl places each control with this dpi and font.
  // FitAll comes after it because the fittings need every control made.
  layout_.Use(dpi_, font_.get());
  OnInit();
  layout_.FitAll();
}

void Dialog::ChangeDpi(WPARAM wparam, LPARAM lparam) {
  const int dpi = TakeSuggestedPlace(hwnd_, wparam, lparam);
  // At the same dpi the places and the font already hold.
  if (dpi == dpi_) return;
  dpi_ = dpi;
  OwnedFont font = PointFont(L"Tahoma", 825, false, dpi_);
  layout_.Apply(dpi_, font.get());
  // The old font goes once no control uses it.
  font_ = std::move(font);
  OnDpiChanged();
  // Repaints the whole box, background included, since the controls moved.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Dialog* self = nullptr;
  // Messages that come before WM_INITDIALOG find no pointer in DWLP_USER and get FALSE below.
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
      case WM_INITDIALOG:
        self->Init();
        return TRUE;  // the first control with WS_TABSTOP gets the focus
      case WM_DPICHANGED:
        self->ChangeDpi(wparam, lparam);
        // A dialog procedure gives its message result through DWLP_MSGRESULT; TRUE says the
        // message was handled.
        SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
      case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE && !self->activated_) {
          self->activated_ = true;
          self->OnFirstActivate();
        }
        // break lets the subclass's OnMessage see WM_ACTIVATE as well.
        break;
      case WM_COMMAND: {
        const int id = LOWORD(wparam);
        // OnCommand sees IDCANCEL first, so a subclass can keep the box open on Esc.
        if (self->OnCommand(id, HIWORD(wparam), reinterpret_cast<HWND>(lparam))) return TRUE;
        if (id == IDCANCEL) {
          self->End(IDCANCEL);
          return TRUE;
        }
        return FALSE;
      }
      case WM_NCDESTROY:
        // From here on hwnd() reports nullptr and End does nothing.
        self->hwnd_ = nullptr;
        return FALSE;
      default:
        break;
    }
    INT_PTR result = 0;
    if (self->OnMessage(msg, wparam, lparam, &result)) {
      SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
      // For the WM_CTLCOLOR messages, a dialog procedure returns the brush itself instead of TRUE.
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
