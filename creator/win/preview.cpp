#include "creator/win/preview.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/win/appearance_controls.h"
#include "win32/screen_units.h"

namespace creator {

namespace {

RECT CentredOn(HWND owner, int width, int height) {
  RECT around = {};
  if (!owner || !GetWindowRect(owner, &around))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
  const int x = around.left + ((around.right - around.left) - width) / 2;
  const int y = around.top + ((around.bottom - around.top) - height) / 2;
  return {x, y, x + width, y + height};
}

}  // namespace

frmPrev::~frmPrev() {
  // The wizard's snapping object may be gone by now; it forgets a destroyed
  // window of itself.
  magnetic_ = nullptr;
  if (HWND window = hwnd()) DestroyWindow(window);
}

bool frmPrev::Show(HWND wizard, win::MagneticWindows& magnetic, const Colours& colours) {
  if (open_) {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(hwnd());
    return true;
  }
  if (!Load(wizard, magnetic, colours)) {
    if (HWND window = hwnd()) DestroyWindow(window);
    return false;
  }
  ShowWindow(hwnd(), SW_SHOW);
  return true;
}

bool frmPrev::Load(HWND wizard, win::MagneticWindows& magnetic, const Colours& colours) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
  const int client_width = win::TwipsToPixels(kClientWidth);
  const int client_height = win::TwipsToPixels(kClientHeight);
  RECT outer = {0, 0, client_width, client_height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  const RECT place = CentredOn(wizard, outer.right - outer.left, outer.bottom - outer.top);
  // Owned by the wizard: above it, out of the task bar, gone with it.
  if (!CreateWin(L"FablinoPreview", kExStyle, kStyle, texts::kPreviewCaption, place.left, place.top,
                 place.right - place.left, place.bottom - place.top, wizard, nullptr, CS_DBLCLKS,
                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }

  magnetic_ = &magnetic;
  magnetic.AddWindow(hwnd(), wizard);

  const int box_left = win::TwipsToPixels(kBoxLeft), box_top = win::TwipsToPixels(kBoxTop);
  const RECT box_place = {box_left, box_top, box_left + win::TwipsToPixels(kBoxWidth),
                          box_top + win::TwipsToPixels(kBoxHeight)};
  box_ = itembox::XPContainer::Create(hwnd(), box_place);
  if (!box_) return false;

  // A tab control's body, larger than the window on every side, gives the
  // window the themed page background around the box.
  RECT client = {};
  GetClientRect(hwnd(), &client);
  pane_ = CreateWindowExW(0, WC_TABCONTROLW, texts::kPreviewPaneTitle,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, -100, -100,
                          client.right + 200, client.bottom + 200, hwnd(), nullptr, win::Instance(),
                          nullptr);
  if (pane_) SetWindowPos(pane_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  {
    itembox::ItemBox::Batch batch(*box_);
    box_->SetHeaderLightColor(colours.upper);
    box_->SetHeaderDarkColor(colours.back);
    box_->SetTextColor(colours.text);
    box_->SetBorderColor(colours.border);
    box_->SetCaption(texts::kPreviewBoxCaption);
    box_->SetInfo(texts::kPreviewBoxInfo);
  }
  box_->Show();
  open_ = true;
  return true;
}

void frmPrev::Unload() {
  open_ = false;
  if (magnetic_) magnetic_->RemoveWindow(hwnd());
  magnetic_ = nullptr;
  if (pane_) DestroyWindow(pane_);
  pane_ = nullptr;
}

void frmPrev::SetRowColour(ColourRow row, document::Colour colour) {
  if (!open_ || !box_) return;
  switch (row) {
    case ColourRow::kBoxUpper:
      box_->SetHeaderLightColor(colour);
      break;
    case ColourRow::kBoxBack:
      box_->SetHeaderDarkColor(colour);
      break;
    case ColourRow::kBoxBorder:
      box_->SetBorderColor(colour);
      break;
    case ColourRow::kBoxText:
      box_->SetTextColor(colour);  // the title and the description
      break;
    case ColourRow::kWindowBack:
    case ColourRow::kWindowText:
      break;
  }
}

LRESULT frmPrev::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_DESTROY:
      Unload();
      break;
    case WM_NCDESTROY:
      // The box's window went with ours; the object goes now.
      box_.reset();
      break;
    default:
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace creator
