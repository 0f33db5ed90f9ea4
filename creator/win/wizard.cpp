#include "creator/win/wizard.h"

#include <commctrl.h>

#include "creator/texts.h"
#include "creator/version_string.h"
#include "creator/win/choosers.h"
#include "creator/win/init_main.h"
#include "win32/file_icon.h"
#include "win32/point_font.h"
#include "win32/program_files.h"
#include "win32/tool_tips.h"
#include "win32/window_dpi.h"

namespace creator {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

bool Ask(HWND owner, const wchar_t* text, const wchar_t* caption) {
  return MessageBoxW(owner, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Move(HWND window, const FramePlace& place) {
  SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetFont(HWND window, const win::OwnedFont& font) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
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
  return CreateWin(L"FablinoHeader", 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, L"", 0, 0, 0, 0,
                   parent, nullptr, 0, reinterpret_cast<HBRUSH>(COLOR_CAPTIONTEXT + 1));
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
  // Made for the system's dpi, where it opens; once it exists it says the
  // dpi of the monitor it is on.
  dpi_ = win::SystemDpi();
  if (!CreateWin(L"FablinoWizard", kExStyle, kStyle, texts::kWizardCaption, 0, 0, 0, 0, nullptr,
                 nullptr, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }
  dpi_ = win::DpiOf(hwnd());
  const WizardFrame frame = WizardFrameAt(dpi_);
  const SIZE outer =
      win::FrameSize(frame.client_width, frame.client_height, kStyle, kExStyle, dpi_);
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + ((work.right - work.left) - outer.cx) / 2;
  const int y = work.top + ((work.bottom - work.top) - outer.cy) / 2;
  SetWindowPos(hwnd(), nullptr, x, y, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  return Load();
}

HWND Init::MakeButton(const wchar_t* caption, int id) {
  return win::CreateControl(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, 0, hwnd(),
                            id);
}

void Init::PlaceButton(HWND button, const ButtonState& state) const {
  Move(button, ButtonAt(state, dpi_));
  EnableWindow(button, state.enabled);
  ShowWindow(button, state.visible ? SW_SHOWNA : SW_HIDE);
}

bool Init::Load() {
  // Everything is made where it goes at the dpi by LayOut, as when the dpi
  // changes.
  if (!blabla_.Create(hwnd())) return false;
  const DWORD label = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
  lbl_info_ = win::CreateControl(L"STATIC", L"", label, 0, 0, 0, 0, 0, blabla_.hwnd(), 0);
  lbl_info2_ = win::CreateControl(L"STATIC", L"", label, 0, 0, 0, 0, 0, blabla_.hwnd(), 0);
  lbt2_.Create(hwnd(), 0, 0, 0, L"", dpi_);

  // The first page, hidden and disabled until the first step shows it.
  if (!Made(0)) return false;

  const std::vector<std::wstring> version =
      ReadVersionStrings(win::ExecutablePath(), {kFileDescription, kFileVersion});
  lbt1_.Create(hwnd(), 0, 0, 0, version[0] + L" " + version[1], dpi_);

  btn_options_ = win::CreateControl(L"BUTTON", L"", WS_TABSTOP | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                                    0, 0, 0, hwnd(), kBtnOptions);
  // Pictures only: their texts are for screen readers.
  const DWORD picture_only = WS_TABSTOP | WS_VISIBLE | BS_PUSHBUTTON | BS_ICON;
  btn_check_ = win::CreateControl(L"BUTTON", texts::kCheckButton, picture_only, 0, 0, 0, 0, 0,
                                  hwnd(), kBtnCheck);
  btn_try_ = win::CreateControl(L"BUTTON", texts::kTryButton, picture_only, 0, 0, 0, 0, 0, hwnd(),
                                kBtnTry);
  btn_save_ = MakeButton(state_.save_caption.c_str(), kBtnSave);
  btn_back_ = MakeButton(texts::kBack, kBtnBack);
  btn_ok_ = MakeButton(texts::kNext, kBtnOK);
  btn_salir_ = MakeButton(texts::kExit, kBtnSalir);

  tooltip_ = win::CreateToolTips(hwnd());
  win::AddToolTip(tooltip_, hwnd(), btn_options_, texts::kOptionsTip);
  win::AddToolTip(tooltip_, hwnd(), btn_check_, texts::kCheckTip);
  win::AddToolTip(tooltip_, hwnd(), btn_try_, texts::kTryTip);

  oMagneticWnd.AddWindow(hwnd());

  options_picture_.Implement(btn_options_, L"CONFI", L"CONFI", win::ImageButton::Align::kCentre,
                             dpi_);
  save_picture_.Implement(btn_save_, L"SAV_A", L"SAV_D", win::ImageButton::Align::kLeft, dpi_);
  check_picture_.Implement(btn_check_, L"COMPR", L"COMPR", win::ImageButton::Align::kCentre, dpi_);
  try_picture_.Implement(btn_try_, L"PROBA", L"PROBA", win::ImageButton::Align::kCentre, dpi_);

  LayOut();
  Apply(state_);
  saved_ = Now();
  return true;
}

void Init::DrawHeaderIcon() {
  // The creator's own icon in the header, in the large icon's size at the
  // wizard's dpi; drawing failures leave it out.
  const FramePlace at = WizardFrameAt(dpi_).header_icon;
  std::wstring icon_file = win::ExecutablePath();
  int icon_number = 0;
  DrawFileIcon(blabla_.hwnd(), icon_file, icon_number, at.left, at.top, win::LargeIconSize(dpi_));
}

void Init::LayOut() {
  const WizardFrame frame = WizardFrameAt(dpi_);
  win::OwnedFont header_font = win::PointFont(L"MS Sans Serif", 825, true, dpi_);
  win::OwnedFont subtitle_font = win::PointFont(L"MS Sans Serif", 825, false, dpi_);
  win::OwnedFont button_font = win::PointFont(L"Tahoma", 825, false, dpi_);
  Move(blabla_.hwnd(), frame.header);
  Move(lbl_info_, frame.info);
  Move(lbl_info2_, frame.info2);
  SetFont(lbl_info_, header_font);
  SetFont(lbl_info2_, subtitle_font);
  lbt2_.PlaceAt(frame.top_line.left, frame.top_line.top, frame.top_line.width, dpi_);
  for (int page = 0; page < kPageCount; ++page) {
    if (Page(page).hwnd()) Page(page).SetDpi(dpi_);
  }
  lbt1_.PlaceAt(frame.bottom_line.left, frame.bottom_line.top, frame.bottom_line.width, dpi_);
  Move(btn_options_, frame.options);
  Move(btn_check_, frame.check);
  Move(btn_try_, frame.try_);
  for (HWND button : {btn_save_, btn_back_, btn_ok_, btn_salir_}) SetFont(button, button_font);
  PlaceButton(btn_save_, state_.save);
  PlaceButton(btn_back_, state_.back);
  PlaceButton(btn_ok_, state_.next);
  PlaceButton(btn_salir_, {kExitLeft, kButtonWidth, true, true});
  // The old fonts go once no control uses them.
  header_font_ = std::move(header_font);
  subtitle_font_ = std::move(subtitle_font);
  button_font_ = std::move(button_font);
  options_picture_.SetDpi(dpi_);
  save_picture_.SetDpi(dpi_);
  check_picture_.SetDpi(dpi_);
  try_picture_.SetDpi(dpi_);
  DrawHeaderIcon();
  if (IsWindowVisible(hwnd())) {
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

void Init::ChangeDpi(WPARAM wparam, LPARAM lparam) {
  const int dpi = win::TakeSuggestedPlace(hwnd(), wparam, lparam);
  if (dpi == dpi_) return;
  dpi_ = dpi;
  LayOut();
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
  PlaceButton(btn_save_, state.save);
  PlaceButton(btn_back_, state.back);
  PlaceButton(btn_ok_, state.next);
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
    case WM_DPICHANGED:
      ChangeDpi(wparam, lparam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Default(msg, wparam, lparam);
}

}  // namespace creator
