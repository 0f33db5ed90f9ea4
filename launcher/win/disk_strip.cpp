#include "launcher/win/disk_strip.h"

#include <shellapi.h>

#include "launcher/disk_usage.h"
#include "win32/file_icon.h"
#include "win32/point_font.h"
#include "win32/screen_units.h"
#include "win32/system_colour.h"
#include "win32/text_width.h"

namespace launcher {

namespace {

constexpr wchar_t kClassName[] = L"AutorunUserControl1";

// Design places in twips; the drive icon's place is in pixels at 96 dpi.
constexpr int kPartsLeft = 600;
constexpr int kTitleTop = 15;
constexpr int kBarTop = 240;
constexpr int kBarWidth = 2415;
constexpr int kLabelTop = 495;
constexpr POINT kIconPlace = {0, 8};
// "Tahoma" 6.75 pt, in hundredths of a point.
constexpr int kFontCentipoints = 675;
// Posted to the strip by Fill: look up and draw the drive's icon.
constexpr UINT kMsgDrawIcon = WM_USER + 1;
// SHGetImageList's lists beyond the large one: 48 px at 96 dpi, and 256 px.
constexpr int kExtraLargeList = 2;
constexpr int kJumboList = 4;

int IconSizeOf(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
}

// The system's icon list of the drive icons at `size`, or failing that the
// smallest list of larger ones (the icon is then drawn smaller), or the large
// list. The lists belong to the system.
HIMAGELIST IconListFor(HIMAGELIST large, int size) {
  if (IconSizeOf(large) == size) return large;
  using GetImageListFn = HRESULT(WINAPI*)(int, REFIID, void**);
  static const auto get_list = [] {
    const HMODULE shell = GetModuleHandleW(L"shell32.dll");
    return shell ? reinterpret_cast<GetImageListFn>(
                       reinterpret_cast<void*>(GetProcAddress(shell, "SHGetImageList")))
                 : nullptr;
  }();
  // IID_IImageList: the lists are handed out as that interface, which is the
  // HIMAGELIST itself.
  static const GUID kImageListInterface = {
      0x46eb5926, 0x582e, 0x4017, {0x9f, 0xdf, 0xe8, 0x99, 0x8d, 0xaa, 0x09, 0x50}};
  HIMAGELIST best = IconSizeOf(large) > size ? large : nullptr;
  for (int which : {kExtraLargeList, kJumboList}) {
    void* list = nullptr;
    if (!get_list || FAILED(get_list(which, kImageListInterface, &list)) || !list) continue;
    const auto candidate = static_cast<HIMAGELIST>(list);
    const int candidate_size = IconSizeOf(candidate);
    if (candidate_size == size) return candidate;
    if (candidate_size > size && (!best || candidate_size < IconSizeOf(best))) best = candidate;
  }
  return best ? best : large;
}

COLORREF Resolve(document::Colour colour, int fallback_index) {
  return win::ToColorref(colour).value_or(GetSysColor(fallback_index));
}

std::wstring DecimalSeparator() {
  wchar_t separator[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0 && separator[0]) {
    return separator;
  }
  return L".";
}

}  // namespace

bool UserControl1::Create(HWND parent, const RECT& place, const std::wstring& launcher_folder,
                          const std::wstring& caption, int dpi) {
  drive_root_ = DriveRootOf(launcher_folder);
  dpi_ = dpi;
  SetBackColor(back_colour_);
  if (!CreateWin(kClassName, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", place.left, place.top,
                 place.right - place.left, place.bottom - place.top, parent, nullptr)) {
    return false;
  }
  const DWORD label_style = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
  titlelbl_ = win::CreateControl(L"STATIC", L"", label_style, 0, 0, 0, 0, 0, hwnd(), 1);
  label_ = win::CreateControl(L"STATIC", L"", label_style, 0, 0, 0, 0, 0, hwnd(), 2);
  progressbar_.Create(hwnd(), 0, 0, 0, dpi_);
  LayOutParts();
  SetCaption(caption);
  Fill();
  return true;
}

void UserControl1::PlaceAt(const RECT& place, int dpi) {
  if (!hwnd()) return;
  MoveWindow(hwnd(), place.left, place.top, place.right - place.left, place.bottom - place.top,
             FALSE);
  if (dpi == dpi_) return;
  dpi_ = dpi;
  LayOutParts();
  // The labels' texts measured again in the new font.
  for (HWND l : {titlelbl_, label_}) {
    if (l) SetLabelText(l, win::GetText(l));
  }
  DrawDriveIcon();
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void UserControl1::LayOutParts() {
  const auto px = [this](int twips) { return win::TwipsToPixels(twips, dpi_); };
  win::OwnedFont font = win::PointFont(L"Tahoma", kFontCentipoints, false, dpi_);
  for (HWND l : {titlelbl_, label_}) {
    if (l) SendMessageW(l, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  }
  font_ = std::move(font);
  const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  if (titlelbl_) SetWindowPos(titlelbl_, nullptr, px(kPartsLeft), px(kTitleTop), 0, 0, flags);
  if (label_) SetWindowPos(label_, nullptr, px(kPartsLeft), px(kLabelTop), 0, 0, flags);
  progressbar_.PlaceAt(px(kPartsLeft), px(kBarTop), px(kBarWidth), dpi_);
}

void UserControl1::Fill() {
  // Showing during creation comes before the parts exist; Create fills then.
  if (!hwnd() || !label_) return;
  if (!icon_asked_) icon_asked_ = PostMessageW(hwnd(), kMsgDrawIcon, 0, 0) != FALSE;
  if (!icon_asked_) DrawDriveIcon();
  QueryDiskSpace();
  SHFILEINFOW info = {};
  if (IsDriveRoot(drive_root_)) {
    SHGetFileInfoW(drive_root_.c_str(), 0, &info, sizeof(info), SHGFI_DISPLAYNAME | SHGFI_TYPENAME);
  }
  info.szDisplayName[MAX_PATH - 1] = L'\0';
  SetCaption(info.szDisplayName);
}

void UserControl1::DrawDriveIcon() {
  icons_ = nullptr;
  icon_index_ = -1;
  if (IsDriveRoot(drive_root_)) {
    SHFILEINFOW info = {};
    const DWORD_PTR list = SHGetFileInfoW(drive_root_.c_str(), 0, &info, sizeof(info),
                                          SHGFI_SYSICONINDEX | SHGFI_LARGEICON);
    if (list) {
      icon_size_ = win::LargeIconSize(dpi_);
      icons_ = IconListFor(reinterpret_cast<HIMAGELIST>(list), icon_size_);
      icon_index_ = info.iIcon;
    }
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void UserControl1::QueryDiskSpace() {
  // A volume that cannot be read (no drive, a drive that does not answer)
  // reads as 0 bytes, and its bar stays empty.
  ULARGE_INTEGER total = {};
  ULARGE_INTEGER free = {};
  if (!IsDriveRoot(drive_root_) ||
      !GetDiskFreeSpaceExW(drive_root_.c_str(), nullptr, &total, &free)) {
    total.QuadPart = 0;
    free.QuadPart = 0;
  }
  SetLabelText(label_, FreeOfTotalText(free.QuadPart, total.QuadPart, DecimalSeparator()));
  progressbar_.SetValue(UsedPercent(free.QuadPart, total.QuadPart));
}

void UserControl1::SetLabelText(HWND label, const std::wstring& text) {
  if (!label) return;
  SetWindowTextW(label, text.c_str());
  // The labels size themselves to their text as it is drawn, glyph by glyph:
  // a label only as wide as the font's metrics cuts off the end of the line
  // where the glyphs come out wider.
  SIZE size = {};
  {
    win::WindowDc dc(label);
    win::Selection font(dc.get(), font_.get());
    size = win::DrawnTextSize(dc.get(), text);
  }
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void UserControl1::SetForeColor(document::Colour colour) {
  fore_colour_ = colour;
  for (HWND l : {titlelbl_, label_}) {
    if (l) InvalidateRect(l, nullptr, TRUE);
  }
}

void UserControl1::SetBackColor(document::Colour colour) {
  back_colour_ = colour;
  back_brush_.reset(CreateSolidBrush(Resolve(colour, COLOR_BTNFACE)));
  if (hwnd()) {
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

std::wstring UserControl1::Caption() const { return titlelbl_ ? win::GetText(titlelbl_) : L""; }

void UserControl1::SetCaption(const std::wstring& caption) { SetLabelText(titlelbl_, caption); }

void UserControl1::Paint(HDC dc) {
  RECT r = {};
  GetClientRect(hwnd(), &r);
  FillRect(dc, &r, back_brush_.get());
  if (icons_ && icon_index_ >= 0) {
    const int x = win::ScalePixels(kIconPlace.x, dpi_);
    const int y = win::ScalePixels(kIconPlace.y, dpi_);
    if (IconSizeOf(icons_) == icon_size_) {
      ImageList_Draw(icons_, icon_index_, dc, x, y, ILD_TRANSPARENT);
    } else if (win::OwnedIcon icon{ImageList_GetIcon(icons_, icon_index_, ILD_TRANSPARENT)}) {
      DrawIconEx(dc, x, y, icon.get(), icon_size_, icon_size_, 0, nullptr, DI_NORMAL);
    }
  }
}

LRESULT UserControl1::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      win::PaintWith(hwnd(), msg, wparam, [this](HDC dc) { Paint(dc); });
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_CTLCOLORSTATIC: {
      // Transparent labels: the strip's own colour behind the text.
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, Resolve(fore_colour_, COLOR_BTNTEXT));
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(back_brush_.get());
    }
    case WM_SHOWWINDOW:
      if (wparam) Fill();
      break;
    case kMsgDrawIcon:
      icon_asked_ = false;
      DrawDriveIcon();
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace launcher
