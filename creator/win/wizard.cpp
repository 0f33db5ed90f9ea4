#include "creator/win/wizard.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/version_string.h"
#include "creator/win/choosers.h"
#include "creator/win/init_main.h"
#include "win32/dialog.h"
#include "win32/point_font.h"
#include "win32/program_files.h"
#include "win32/tool_tips.h"

namespace creator {

namespace {

// Design places, client pixels. The header band is as wide as the window: its
// design is two pixels wider, which the window's edge would cut off.
constexpr RECT kHeader = {0, 0, Init::kClientWidth, 58};
constexpr RECT kInfo = {12, 11, 12 + 377, 11 + 16};
constexpr RECT kInfo2 = {24, 32, 24 + 361, 32 + 17};
constexpr POINT kHeaderIcon = {432, 10};

constexpr int kFileDescription = 1;
constexpr int kFileVersion = 9;

bool Ask(HWND owner, const wchar_t* text, const wchar_t* caption) {
  return MessageBoxW(owner, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Place(HWND button, const ButtonState& state) {
  SetWindowPos(button, nullptr, state.left, kButtonTop, state.width, kButtonHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(button, state.enabled);
  ShowWindow(button, state.visible ? SW_SHOWNA : SW_HIDE);
}

// The header's labels keep the button text colour the design gives them,
// unless the colour scheme makes the band as dark as that (Wine's title-bar
// text is black): then they turn white, so that they can be read.
COLORREF HeaderTextColour() {
  const auto brightness = [](COLORREF c) {
    return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c);
  };
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  const int band = brightness(GetSysColor(COLOR_CAPTIONTEXT));
  const int difference = band - brightness(text);
  if (difference > 128000 || difference < -128000) return text;
  return band < 128000 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

bool Usable(HWND window) { return window && IsWindowVisible(window) && IsWindowEnabled(window); }

}  // namespace

// ------------------------------------------------------------ header band ----

bool HeaderBand::Create(HWND parent) {
  const RECT& r = kHeader;
  return CreateWin(L"FablinoHeader", 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", r.left, r.top,
                   r.right - r.left, r.bottom - r.top, parent, nullptr, 0,
                   reinterpret_cast<HBRUSH>(COLOR_CAPTIONTEXT + 1));
}

LRESULT HeaderBand::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(wparam);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, HeaderTextColour());
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_CAPTIONTEXT));
  }
  return Default(msg, wparam, lparam);
}

// ----------------------------------------------------------------- wizard ----

Init::~Init() {
  // The pages and kits go with the members; the window first, so that none
  // of them is called half gone.
  if (hwnd()) DestroyWindow(hwnd());
}

bool Init::Create() {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT;
  RECT outer = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + ((work.right - work.left) - width) / 2;
  const int y = work.top + ((work.bottom - work.top) - height) / 2;
  if (!CreateWin(L"FablinoWizard", ex_style, style, texts::kWizardCaption, x, y, width, height,
                 nullptr, nullptr, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }
  return Load();
}

HWND Init::MakeButton(const wchar_t* caption, const ButtonState& place, int id) {
  HWND button = win::CreateControl(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, 0, place.left,
                                   kButtonTop, place.width, kButtonHeight, hwnd(), id);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(button_font_.get()), FALSE);
  Place(button, place);
  return button;
}

bool Init::Load() {
  header_font_ = win::PointFont(L"MS Sans Serif", 825, true);
  subtitle_font_ = win::PointFont(L"MS Sans Serif", 825, false);
  button_font_ = win::PointFont(L"Tahoma", 825, false);

  if (!blabla_.Create(hwnd())) return false;
  lbl_info_ = win::CreateControl(L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, kInfo.left,
                                 kInfo.top, kInfo.right - kInfo.left, kInfo.bottom - kInfo.top,
                                 blabla_.hwnd(), 0);
  lbl_info2_ = win::CreateControl(L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                                  kInfo2.left, kInfo2.top, kInfo2.right - kInfo2.left,
                                  kInfo2.bottom - kInfo2.top, blabla_.hwnd(), 0);
  SendMessageW(lbl_info_, WM_SETFONT, reinterpret_cast<WPARAM>(header_font_.get()), FALSE);
  SendMessageW(lbl_info2_, WM_SETFONT, reinterpret_cast<WPARAM>(subtitle_font_.get()), FALSE);
  lbt2_.Create(hwnd(), -8, 56, 521, L"");

  // The first page, hidden and disabled until the first step shows it.
  if (!Made(0)) return false;

  const std::wstring self = win::ExecutablePath();
  const std::vector<std::wstring> version =
      ReadVersionStrings(self, {kFileDescription, kFileVersion});
  lbt1_.Create(hwnd(), 8, 308, 480, version[0] + L" " + version[1]);

  btn_options_ =
      win::CreateControl(L"BUTTON", L"", WS_TABSTOP | WS_VISIBLE | BS_PUSHBUTTON, 0, kOptionsLeft,
                         kButtonTop, kOptionsSize, kOptionsSize, hwnd(), kBtnOptions);
  // Pictures only: their texts are for screen readers.
  const DWORD picture_only = WS_TABSTOP | WS_VISIBLE | BS_PUSHBUTTON | BS_ICON;
  btn_check_ = win::CreateControl(L"BUTTON", texts::kCheckButton, picture_only, 0, kCheckLeft,
                                  kButtonTop, kOptionsSize, kOptionsSize, hwnd(), kBtnCheck);
  btn_try_ = win::CreateControl(L"BUTTON", texts::kTryButton, picture_only, 0, kTryLeft, kButtonTop,
                                kOptionsSize, kOptionsSize, hwnd(), kBtnTry);
  btn_save_ = MakeButton(state_.save_caption.c_str(), state_.save, kBtnSave);
  btn_back_ = MakeButton(texts::kBack, state_.back, kBtnBack);
  btn_ok_ = MakeButton(texts::kNext, state_.next, kBtnOK);
  btn_salir_ = MakeButton(texts::kExit, {kExitLeft, kButtonWidth, true, true}, kBtnSalir);

  tooltip_ = win::CreateToolTips(hwnd());
  win::AddToolTip(tooltip_, hwnd(), btn_options_, texts::kOptionsTip);
  win::AddToolTip(tooltip_, hwnd(), btn_check_, texts::kCheckTip);
  win::AddToolTip(tooltip_, hwnd(), btn_try_, texts::kTryTip);

  oMagneticWnd.AddWindow(hwnd());

  // The creator's own icon in the header; drawing failures leave it out.
  std::wstring icon_file = self;
  int icon_number = 0;
  DrawFileIcon(blabla_.hwnd(), icon_file, icon_number, kHeaderIcon.x, kHeaderIcon.y);

  options_picture_.Implement(btn_options_, L"CONFI", L"CONFI", win::ImageButton::Align::kCentre);
  save_picture_.Implement(btn_save_, L"SAV_A", L"SAV_D", win::ImageButton::Align::kLeft);
  check_picture_.Implement(btn_check_, L"COMPR", L"COMPR", win::ImageButton::Align::kCentre);
  try_picture_.Implement(btn_try_, L"PROBA", L"PROBA", win::ImageButton::Align::kCentre);

  Apply(state_);
  saved_ = Now();
  return true;
}

void Init::Show() {
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
  // The first field of the page, as a dialog would.
  if (HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE)) SetFocus(first);
}

WizardPage& Init::Page(int page) {
  switch (page) {
    case 0:
      return page0_;
    case 1:
      return page1_;
    case 2:
      return page2_;
    default:
      return page3_;
  }
}

bool Init::Made(int page) {
  WizardPage& made = Page(page);
  if (made.hwnd()) return true;
  if (!made.Create(*this)) return false;
  // Below the nearest page before it, or the band's separator.
  HWND above = lbt2_.hwnd();
  for (int before = page - 1; before >= 0; --before) {
    if (HWND panel = Page(before).hwnd()) {
      above = panel;
      break;
    }
  }
  SetWindowPos(made.hwnd(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

void Init::Open(const tDocConfig& config, CategoryStore store) {
  page0_.Show(config);
  Page1().Show(config);
  Page2().Open(std::move(store));
  // The save button is hidden until page 2, where it keeps the state the
  // lists gave it.
  EnableWindow(btn_save_, Page2().HasCategoriesAndItems() ? TRUE : FALSE);
  saved_.menu = Now().menu;
}

void Init::OpenAutorunInfo(const OpenedAutorunInfo& info) {
  Page3().Open(info);
  saved_.inf = Now().inf;
}

void Init::Apply(const WizardState& state) {
  const bool had_focus_here = IsChild(hwnd(), GetFocus()) != FALSE;
  Made(state.panel);
  for (int page = 0; page < kPageCount; ++page) {
    HWND panel = Page(page).hwnd();
    if (!panel || page == state.panel) continue;
    ShowWindow(panel, SW_HIDE);
    EnableWindow(panel, FALSE);
  }
  if (HWND panel = Page(state.panel).hwnd()) {
    EnableWindow(panel, TRUE);
    ShowWindow(panel, SW_SHOWNA);
  }
  win::SetText(lbl_info_, texts::kPageTitle[state.header]);
  win::SetText(lbl_info2_, texts::kPageSubtitle[state.header]);
  win::SetText(btn_save_, state.save_caption);
  Place(btn_save_, state.save);
  Place(btn_back_, state.back);
  Place(btn_ok_, state.next);
  state_ = state;

  // A step can hide or disable the control that had the focus: the keyboard
  // then goes on from the next button there is.
  if (had_focus_here && !Usable(GetFocus())) {
    for (HWND next : {btn_ok_, btn_save_, btn_back_, btn_salir_}) {
      if (Usable(next)) {
        SetFocus(next);
        break;
      }
    }
  }
}

void Init::OnNext() {
  WizardState state = state_;
  state.save.enabled = IsWindowEnabled(btn_save_) != FALSE;  // the lists set it
  switch (state.page) {
    case 0:
      if (page0_.Title().empty() && !Ask(hwnd(), texts::kNoTitleText, texts::kNoTitleCaption)) {
        return;
      }
      if (page0_.WindowText().empty() &&
          !Ask(hwnd(), texts::kNoWindowTextText, texts::kNoWindowTextCaption)) {
        return;
      }
      page0_.Capture(config_);
      Apply(StepForward(state, false));
      break;
    case 1:
      Page1().Capture(config_);
      Apply(StepForward(state, false));
      break;
    case 2:
      Apply(StepForward(state, Page3().AutorunReady()));
      break;
    default:
      break;
  }
}

void Init::OnBack() {
  WizardState state = state_;
  state.save.enabled = IsWindowEnabled(btn_save_) != FALSE;
  Apply(StepBack(state, state.page == 3 && Page2().HasCategoriesAndItems()));
}

void Init::OnSave() {
  switch (RoleOf(win::GetText(btn_save_))) {
    case SaveRole::kMenuDocument:
      Page2().Save(config_);
      break;
    case SaveRole::kAutorunInfo:
      if (Page3().Save()) saved_.inf = Now().inf;
      break;
    case SaveRole::kNone:
      break;
  }
}

void Init::TurnToAutorunPage() {
  WizardState state = state_;
  state.save.enabled = IsWindowEnabled(btn_save_) != FALSE;
  Page3().DisableAdd();
  Apply(TurnToAutorun(state));
  saved_.menu = Now().menu;
}

LRESULT Init::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_COMMAND:
      // F5 and F7 (the keyboard's accelerators), or a click.
      if ((HIWORD(wparam) == 1 && !lparam) || (HIWORD(wparam) == BN_CLICKED && lparam)) {
        switch (LOWORD(wparam)) {
          case kBtnCheck:
            OnCheck();
            return 0;
          case kBtnTry:
            OnTry();
            return 0;
          default:
            break;
        }
      }
      if (HIWORD(wparam) == BN_CLICKED && lparam) {
        switch (LOWORD(wparam)) {
          case kBtnOptions:
            ShowConfigDialog(hwnd());
            return 0;
          case kBtnSave:
            OnSave();
            return 0;
          case kBtnBack:
            OnBack();
            return 0;
          case kBtnOK:
            OnNext();
            return 0;
          case kBtnSalir:
            DestroyWindow(hwnd());
            return 0;
          default:
            break;
        }
      }
      break;
    case WM_ACTIVATE:
      // The wizard is no dialog: it keeps the field that had the focus itself,
      // for when the author comes back to it (after a message box, say).
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd(), focus)) last_focus_ = focus;
      } else if (!HIWORD(wparam) && last_focus_ && IsWindow(last_focus_) &&
                 IsChild(hwnd(), last_focus_) && IsWindowVisible(last_focus_) &&
                 IsWindowEnabled(last_focus_)) {
        SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace creator
