/*
 * frmMain is the launcher's main window. Create makes it at the system dpi, then sizes and centres
 * it for the dpi it actually lands on, and builds the parts' children, the tab strip, the text
 * label and the tray menu. frmMainParts, when present, is called back to load the document, switch
 * tabs, move its panel and follow dpi changes and restores. Show paints at once and posts
 * kMsgShown, so the drive icon and tray icon come afterwards from the message loop. Minimizing
 * hides the window; the tray brings it back or closes it, and closing or session end runs Unload.
 */
#include "launcher/win/main_window.h"

#include "launcher/texts.h"
#include "win32/point_font.h"
#include "win32/window_dpi.h"

namespace launcher {

namespace {

constexpr int kTabStripId = 1;
constexpr int kText1Id = 2;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
// Posted by Show: the drive's icon on the title bar, and the tray icon.
constexpr UINT kMsgShown = WM_USER + 1;

// Builds a bar holding one pop-up: Restore as the default (bold) item, a separator, then Exit.
// tray_menu takes the pop-up back out with GetSubMenu(…, 0). If either menu cannot be made, the
// result is empty and ShowTrayMenu does nothing.
win::OwnedMenu MakeTrayMenu() {
  win::OwnedMenu bar(CreateMenu());
  HMENU popup = CreatePopupMenu();
  // The pop-up has no owner yet, so it is destroyed by hand here.
  if (!bar || !popup) {
    if (popup) DestroyMenu(popup);
    return {};
  }
  AppendMenuW(popup, MF_STRING, kMenuRestore, texts::kRestore);
  AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);  // spdr00
  AppendMenuW(popup, MF_STRING, kMenuExit, texts::kExit);
  SetMenuDefaultItem(popup, kMenuRestore, FALSE);
  // The bar owns the pop-up from here on.
  AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), texts::kTrayMenuCaption);
  return bar;
}

}  // namespace

frmMain::frmMain(LauncherPaths paths, DocumentSource document, std::unique_ptr<frmMainParts> parts,
                 win::cSystray::NotifyFunction notify)
    : paths_(std::move(paths)),
      document_(std::move(document)),
      parts_(std::move(parts)),
      notify_(notify),
      back_colour_(GetSysColor(COLOR_BTNFACE)),
      text_colour_(GetSysColor(COLOR_BTNTEXT)),
      back_brush_(CreateSolidBrush(back_colour_)) {}

frmMain::~frmMain() {
  // Destroyed here rather than by the base, so that the unload step still
  // finds every member alive.
  if (hwnd()) DestroyWindow(hwnd());
}

bool frmMain::Create() {
  // Sized for the system's dpi, where the window opens (the primary screen);
  // once it exists it says the dpi it is on.
  dpi_ = win::SystemDpi();
  // Created at the origin with zero size: the real size depends on the dpi, known only once the
  // window exists.
  if (!CreateWin(kMainWindowClass, kExStyle, kStyle, L"", 0, 0, 0, 0, nullptr, nullptr)) {
    return false;
  }
  dpi_ = win::DpiOf(hwnd());
  const MainWindowLayout layout = MainWindowAt(dpi_);
  const SIZE frame =
      win::FrameSize(layout.client_width, layout.client_height, kStyle, kExStyle, dpi_);
  // Centred on the primary screen by its outer size: for example a 400 × 300 frame on a 1920 ×
  // 1080 screen goes to (760, 390).
  SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - frame.cx) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - frame.cy) / 2, frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  // The application icon stays the large icon; the small one becomes the drive's.
  SendMessageW(hwnd(), WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadImageW(win::Instance(), L"ICONO", IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXICON),
                                                   GetSystemMetrics(SM_CYICON), LR_SHARED)));

  // Runs while children_made_ is still false, so a WM_SIZE or WM_DPICHANGED arriving meanwhile
  // does not move the parts' panel.
  if (parts_) parts_->CreateChildren(*this);

  const Place tabs = layout.tab_strip;
  if (!tab_strip_.Create(hwnd(), tabs.left, tabs.top, tabs.width, tabs.height, kTabStripId, dpi_)) {
    return false;
  }
  tab_strip_.SetFont(L"Tahoma", 825, true);
  // Tab switches go to the parts with the previous and new index; without parts nothing more
  // happens.
  tab_strip_.TabChanged = [this](int previous, int next) {
    if (parts_) parts_->TabChanged(*this, previous, next);
  };

  const Place text = layout.text1;
  text1_ = win::CreateControl(L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, text.left,
                              text.top, text.width, text.height, hwnd(), kText1Id);
  if (!text1_) return false;
  // 900 is hundredths of a point, 9 pt bold; the font is kept in text1_font_ because the label
  // only borrows it.
  text1_font_ = win::PointFont(L"Tahoma", 900, true, dpi_);
  SendMessageW(text1_, WM_SETFONT, reinterpret_cast<WPARAM>(text1_font_.get()), FALSE);

  menu_ = MakeTrayMenu();
  // From here on Resize and ChangeDpi act on the children.
  children_made_ = true;
  return true;
}

// Re-places each child for dpi_, then the parts, then Resize moves the panel over the tab strip's
// new place. The new font is sent before moving it into text1_font_ releases the old one, so the
// label never holds a freed font.
void frmMain::LayOut() {
  const MainWindowLayout layout = MainWindowAt(dpi_);
  const Place tabs = layout.tab_strip;
  tab_strip_.Move(tabs.left, tabs.top, tabs.width, tabs.height);
  tab_strip_.SetDpi(dpi_);
  const Place text = layout.text1;
  MoveWindow(text1_, text.left, text.top, text.width, text.height, FALSE);
  win::OwnedFont font = win::PointFont(L"Tahoma", 900, true, dpi_);
  SendMessageW(text1_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  text1_font_ = std::move(font);
  if (parts_) parts_->DpiChanged(*this);
  Resize(SIZE_RESTORED);
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The window takes Windows' suggested place even before Create has finished; its children are laid
// out again only afterwards and only when the dpi really differs.
void frmMain::ChangeDpi(WPARAM wparam, LPARAM lparam) {
  const int dpi = win::TakeSuggestedPlace(hwnd(), wparam, lparam);
  if (dpi == dpi_ || !children_made_) return;
  dpi_ = dpi;
  LayOut();
}

// Configuration comes before categories, and TabChanged(0, 0) then fills the panel for the first
// tab; the caption falls back to the disk caption only when it is still empty.
void frmMain::Load() {
  if (parts_) {
    parts_->LoadConfig(*this);
    parts_->LoadCategories(*this);
    parts_->TabChanged(*this, 0, 0);
  }

  if (Caption().empty() && parts_) SetCaption(parts_->DiskCaption());
  tab_strip_.SetBold(tab_strip_bold_);
  if (parts_) parts_->HideTemplateBox();
}

// shown_once_ stays false if the post fails, so a later Show tries again; the post happens at most
// once after succeeding.
void frmMain::Show() {
  Resize(SIZE_RESTORED);
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  UpdateWindow(hwnd());
  if (!shown_once_) shown_once_ = PostMessageW(hwnd(), kMsgShown, 0, 0) != FALSE;
}

// The drive icon, when found, becomes the small window icon; the tray object is kept only if its
// Create succeeds, otherwise systray_ stays empty.
void frmMain::FinishShowing() {
  drive_icon_ = GetShellIcon(paths_.drive_root, false);
  if (drive_icon_) {
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(drive_icon_.get()));
  }
  auto systray = std::make_unique<win::cSystray>(notify_);
  if (systray->Create()) {
    systray->MouseDblClick = [this](int) { Restore(); };
    systray->MouseUp = [this](int button) {
      if (button == win::kTrayRightButton) ShowTrayMenu();
    };
    systray->SysTrayIconFromHandle(drive_icon_.get());
    systray->SysTrayToolTip(texts::kAppTitle);
    systray->SysTrayShow(true);
    systray_ = std::move(systray);
  }
}

std::wstring frmMain::Caption() const { return win::GetText(hwnd()); }

void frmMain::SetCaption(const std::wstring& caption) { SetWindowTextW(hwnd(), caption.c_str()); }

// The old colour and brush stay when a new brush cannot be made.
void frmMain::SetBackColour(COLORREF colour) {
  win::OwnedBrush brush(CreateSolidBrush(colour));
  if (!brush) return;
  back_colour_ = colour;
  back_brush_ = std::move(brush);
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void frmMain::SetText(const std::wstring& text) {
  SetWindowTextW(text1_, text.c_str());
  // Transparent: what the old text covered is the window's to repaint.
  RECT place;
  GetWindowRect(text1_, &place);
  // Screen to client coordinates of the main window; the RECT's two corners are mapped together.
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&place), 2);
  InvalidateRect(hwnd(), &place, TRUE);
}

void frmMain::SetTextColour(COLORREF colour) {
  text_colour_ = colour;
  InvalidateRect(text1_, nullptr, TRUE);
}

// The parts' panel is placed from the tab strip's rectangle in the client area at the current dpi.
Place frmMain::PanelPlace() const {
  const RECT r = tab_strip_.PlaceInParent();
  return PanelOverTabStrip({r.left, r.top, r.right - r.left, r.bottom - r.top}, dpi_);
}

// Null when MakeTrayMenu failed.
HMENU frmMain::tray_menu() const { return menu_ ? GetSubMenu(menu_.get(), 0) : nullptr; }

void frmMain::Resize(WPARAM kind) {
  if (kind == SIZE_MINIMIZED) {
    // Hidden, the window leaves the taskbar; the tray icon brings it back.
    ShowWindow(hwnd(), SW_HIDE);
    return;
  }
  // Any other kind, restored or maximized, moves the panel.
  if (children_made_ && parts_) parts_->MovePanel(PanelPlace());
}

void frmMain::Restore() {
  ShowWindow(hwnd(), SW_RESTORE);
  // SW_RESTORE undoes minimizing; SW_SHOW undoes the SW_HIDE from Resize.
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  if (parts_) parts_->WindowRestored(*this);
}

void frmMain::ShowTrayMenu() {
  HMENU menu = tray_menu();
  if (!menu) return;
  POINT at;
  GetCursorPos(&at);
  // Without this the menu stays open when the user clicks elsewhere.
  SetForegroundWindow(hwnd());
  // TPM_RETURNCMD hands the chosen id back instead of sending WM_COMMAND; 0 means the menu was
  // dismissed.
  const UINT command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x,
                                      at.y, 0, hwnd(), nullptr);
  // The benign message wakes the window so the menu behaves the same on its next opening.
  PostMessageW(hwnd(), WM_NULL, 0, 0);
  // Posted: closing the window releases the tray icon, whose handler is still
  // running here.
  if (command) PostMessageW(hwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// Can run twice, from WM_ENDSESSION and then WM_DESTROY; resetting an empty systray_ does nothing
// the second time.
void frmMain::Unload() {
  systray_.reset();
  DeleteTemporaryCopy(document_);
  // Once only, however the window ends.
  document_.is_temporary_copy = false;
}

LRESULT frmMain::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd(), &client);
      // The whole client area in the current back colour; returning 1 tells Windows the background
      // is erased.
      FillRect(reinterpret_cast<HDC>(wparam), &client, back_brush_.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      // Only text1_ gets the custom colours; other static children fall through to default
      // handling.
      if (reinterpret_cast<HWND>(lparam) == text1_) {
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, text_colour_);
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(back_brush_.get());
      }
      break;
    case WM_NOTIFY:
      // Notifications the tab strip does not claim go on to default handling.
      if (tab_strip_.HandleNotify(*reinterpret_cast<const NMHDR*>(lparam))) return 0;
      break;
    case WM_SIZE:
      Resize(wparam);
      return 0;
    case kMsgShown:
      FinishShowing();
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(wparam, lparam);
      return 0;
    case WM_COMMAND:
      // lparam 0 marks a menu command rather than a control's; both ids come from the tray menu,
      // reposted by ShowTrayMenu.
      if (lparam == 0 && LOWORD(wparam) == kMenuRestore) {
        Restore();
        return 0;
      }
      if (lparam == 0 && LOWORD(wparam) == kMenuExit) {
        // Destroying runs Unload and ends the message loop through WM_DESTROY.
        DestroyWindow(hwnd());
        return 0;
      }
      break;
    case WM_ENDSESSION:
      // Windows is ending the session: clean up as a closing window does.
      if (wparam) Unload();
      return 0;
    case WM_DESTROY:
      Unload();
      PostQuitMessage(0);
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace launcher
