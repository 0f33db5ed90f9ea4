#include "creator/win/preview.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/win/appearance_controls.h"
#include "win32/screen_units.h"
#include "win32/window_dpi.h"

namespace creator {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
// How far the background pane reaches beyond the client area on every side,
// pixels at 96 dpi.
constexpr int kPaneOverhang = 100;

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

bool frmPrev::Show(HWND wizard, int dpi, win::MagneticWindows& magnetic, const Colours& colours) {
  if (open_) {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(hwnd());
    return true;
  }
  if (!Load(wizard, dpi, magnetic, colours)) {
    if (HWND window = hwnd()) DestroyWindow(window);
    return false;
  }
  ShowWindow(hwnd(), SW_SHOW);
  return true;
}

bool frmPrev::Load(HWND wizard, int dpi, win::MagneticWindows& magnetic, const Colours& colours) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);

  // At the wizard's dpi: it opens over the wizard, on its monitor.
  dpi_ = dpi;
  const SIZE outer =
      win::FrameSize(win::TwipsToPixels(kClientWidth, dpi_),
                     win::TwipsToPixels(kClientHeight, dpi_), kStyle, kExStyle, dpi_);
  const RECT place = CentredOn(wizard, outer.cx, outer.cy);
  // Owned by the wizard: above it, out of the task bar, gone with it.
  if (!CreateWin(L"FablinoPreview", kExStyle, kStyle, texts::kPreviewCaption, place.left, place.top,
                 place.right - place.left, place.bottom - place.top, wizard, nullptr, CS_DBLCLKS,
                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }

  magnetic_ = &magnetic;
  magnetic.AddWindow(hwnd(), wizard);

  box_ = itembox::XPContainer::Create(hwnd(), BoxPlace(), dpi_);
  if (!box_) return false;

  // A tab control's body, larger than the window on every side, gives the
  // window the themed page background around the box.
  pane_ = CreateWindowExW(0, WC_TABCONTROLW, texts::kPreviewPaneTitle,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0,
                          hwnd(), nullptr, win::Instance(), nullptr);
  PlacePane();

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

RECT frmPrev::BoxPlace() const {
  const auto px = [this](int twips) { return win::TwipsToPixels(twips, dpi_); };
  const int left = px(kBoxLeft), top = px(kBoxTop);
  return {left, top, left + px(kBoxWidth), top + px(kBoxHeight)};
}

void frmPrev::PlacePane() {
  if (!pane_) return;
  RECT client = {};
  GetClientRect(hwnd(), &client);
  const int out = win::ScalePixels(kPaneOverhang, dpi_);
  SetWindowPos(pane_, HWND_BOTTOM, -out, -out, client.right + 2 * out, client.bottom + 2 * out,
               SWP_NOACTIVATE);
}

void frmPrev::ChangeDpi(WPARAM wparam, LPARAM lparam) {
  const int dpi = win::TakeSuggestedPlace(hwnd(), wparam, lparam);
  if (dpi == dpi_) return;
  dpi_ = dpi;
  if (box_) box_->SetDpi(dpi_, BoxPlace());
  PlacePane();
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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
    case WM_DPICHANGED:
      ChangeDpi(wparam, lparam);
      return 0;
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
