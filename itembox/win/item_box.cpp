#include "itembox/win/item_box.h"

#include <windowsx.h>

#include "itembox/gradient.h"
#include "itembox/theme.h"
#include "itembox/win/messages.h"
#include "itembox/win/shared_gdi.h"
#include "win32/system_colour.h"

namespace itembox {

namespace {

constexpr wchar_t kClassName[] = L"AutorunItemBox";
constexpr int kGoId = 1;
constexpr int kSecId = 2;
constexpr int kDescriptionId = 3;
constexpr int kMaskId = 4;
// Posted by a paint that showed the image area without its pending image.
constexpr UINT kMsgDecodeImage = WM_APP + 1;

// Moves `part` to `r` unless it is there already.
void Place(HWND part, Rect* now, const Rect& r) {
  if (*now == r) return;
  *now = r;
  SetWindowPos(part, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The description's scroll bar, drawn with the system's theme, costs far more
// than the rest of the box together, and most of the time the mask hides it.
// Its non-client area (the bar, nothing else) is not painted while the
// sibling above it, the mask, is shown over all of it. Everything else goes
// to the text box's class; the window keeps no state of ours.
LRESULT CALLBACK DescriptionProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCPAINT) {
    RECT window, client, cover;
    HWND above = GetWindow(hwnd, GW_HWNDPREV);
    if (above && IsWindowVisible(above) && GetWindowRect(hwnd, &window) &&
        GetClientRect(hwnd, &client) && GetWindowRect(above, &cover)) {
      MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
      // A bar at the right is all there is outside the client area.
      RECT bar = window;
      if (client.left == window.left && client.top == window.top &&
          client.bottom == window.bottom) {
        bar.left = client.right;
      }
      if (cover.left <= bar.left && cover.top <= bar.top && cover.right >= bar.right &&
          cover.bottom >= bar.bottom) {
        return 0;
      }
    }
  }
  const auto original = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
  return original ? CallWindowProcW(original, hwnd, msg, wparam, lparam)
                  : DefWindowProcW(hwnd, msg, wparam, lparam);
}

void SkipCoveredScrollBar(HWND description) {
  SetWindowLongPtrW(description, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DescriptionProc));
}

void SetText(HWND part, std::wstring* shown, const std::wstring& text) {
  if (*shown == text) return;
  *shown = text;
  SetWindowTextW(part, text.c_str());
}

void ShowPart(HWND part, bool shown) {
  const bool now = (GetWindowLongW(part, GWL_STYLE) & WS_VISIBLE) != 0;
  if (now != shown) ShowWindow(part, shown ? SW_SHOWNA : SW_HIDE);
}

std::vector<COLORREF> ToColorrefs(const std::vector<Colour>& colours) {
  return std::vector<COLORREF>(colours.begin(), colours.end());
}

}  // namespace

class ItemBox::QuietChanges {
 public:
  explicit QuietChanges(ItemBox& box) : box_(box) {
    if (box_.quiet_depth_++ == 0) {
      box_.quieted_ = IsWindowVisible(box_.hwnd()) != FALSE;
      if (box_.quieted_) SendMessageW(box_.hwnd(), WM_SETREDRAW, FALSE, 0);
    }
  }
  QuietChanges(const QuietChanges&) = delete;
  QuietChanges& operator=(const QuietChanges&) = delete;
  ~QuietChanges() {
    if (--box_.quiet_depth_ == 0 && box_.quieted_) {
      SendMessageW(box_.hwnd(), WM_SETREDRAW, TRUE, 0);
      RedrawWindow(box_.hwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  }

 private:
  ItemBox& box_;
};

ItemBox::ItemBox(Variant variant, const ItemBoxProperties& props, int dpi)
    : props_(props), variant_(variant), dpi_(dpi) {
  title_ = kNewCaption;
  TakeDesignPlaces();
  // Until the first redraw the body has the colours of a new box.
  box_back_ = description_back_ = image_back_ = mask_back_ =
      win::ToColorref(ItemBoxProperties().HeaderDarkColor).value_or(0);
  description_text_ = GetSysColor(COLOR_WINDOWTEXT);
}

ItemBox::Batch::Batch(ItemBox& box) : box_(box) { ++box_.batch_depth_; }

ItemBox::Batch::~Batch() {
  if (--box_.batch_depth_ == 0 && box_.redraw_pending_) box_.Redraw();
}

ItemBox::~ItemBox() {
  if (hwnd() && IsWindowVisible(hwnd())) HideQuietly(true);
}

bool ItemBox::Build(HWND parent, const RECT& place, const ItemBoxProperties& shown_first) {
  if (!CreateWin(kClassName, WS_EX_CONTROLPARENT, WS_CHILD | WS_CLIPCHILDREN, L"", place.left,
                 place.top, place.right - place.left, place.bottom - place.top, parent, nullptr)) {
    return false;
  }
  // The parts are made where the first showing puts them and with the texts
  // it gives them, so that showing has nothing left to move or relabel: every
  // change to a window is a round trip to the window manager.
  const bool laid_out =
      PlaceAtDesign(shown_first, place.right - place.left, place.bottom - place.top);
  const bool sec_shown = !laid_out || props_.BtnSecEna == 0;
  auto make = [this](const wchar_t* cls, const std::wstring& text, DWORD style, const Rect& r,
                     int id) {
    return win::CreateControl(cls, text.c_str(), style, 0, r.left, r.top, r.width, r.height, hwnd(),
                              id);
  };
  // Made in z-order, top first: the mask lies over the description's scroll
  // bar, and the description clips it out, so the mask stays on top of the
  // bar whichever paints last. The buttons follow in tab order.
  mask_ = make(L"STATIC", L"", WS_VISIBLE, mask_place_, kMaskId);
  if (!mask_) return false;
  description_ =
      make(L"EDIT", L"", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_CLIPSIBLINGS | WS_VISIBLE,
           desc_place_, kDescriptionId);
  if (!description_) return false;
  go_ = make(L"BUTTON", go_text_, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, go_place_, kGoId);
  if (!go_) return false;
  sec_ =
      make(L"BUTTON", sec_text_,
           BS_PUSHBUTTON | WS_TABSTOP | (sec_shown ? WS_VISIBLE : WS_DISABLED), sec_place_, kSecId);
  if (!sec_) return false;
  SetPartFonts();
  SkipCoveredScrollBar(description_);
  built_ = true;
  return true;
}

void ItemBox::TakeDesignPlaces() {
  const DesignPlaces design = DesignPlacesOf(variant_, dpi_);
  header_ = design.header;
  image_ = design.image;
  go_place_ = design.go;
  sec_place_ = design.sec;
  title_size_ = MeasureTitle(title_, dpi_);
  title_top_ = (header_.height - title_size_.cy) / 2;
}

void ItemBox::SetPartFonts() {
  for (HWND part : {description_, go_, sec_}) {
    SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(dpi_)), FALSE);
  }
}

bool ItemBox::PlaceAtDesign(const ItemBoxProperties& shown_first, int width, int height) {
  const DesignPlaces design = DesignPlacesOf(variant_, dpi_);
  desc_place_ = design.description;
  mask_place_ = design.mask;
  const itembox::ResizeLayout layout =
      LayoutParts(width, height, header_.height, title_size_.cy, dpi_);
  if (!layout.complete) return false;
  desc_place_ = layout.description;
  mask_place_ = layout.mask;
  const ButtonPlacement first =
      PlaceButtons(variant_, width, height, shown_first.BtnSecEna, shown_first.BtnGoCaption.size(),
                   shown_first.BtnSecCaption.size(), go_place_, sec_place_, dpi_);
  const ButtonPlacement placed =
      PlaceButtons(variant_, width, height, props_.BtnSecEna, props_.BtnGoCaption.size(),
                   props_.BtnSecCaption.size(), first.go, first.sec, dpi_);
  go_place_ = placed.go;
  sec_place_ = placed.sec;
  go_text_ = props_.BtnGoCaption;
  sec_text_ = props_.BtnSecCaption;
  return true;
}

void ItemBox::SetDpi(int dpi, const RECT& place) {
  if (dpi == dpi_ || !built_) {
    Move(place);
    return;
  }
  QuietChanges quiet(*this);
  dpi_ = dpi;
  TakeDesignPlaces();
  SetPartFonts();
  PlaceAtDesign(props_, place.right - place.left, place.bottom - place.top);
  const struct {
    HWND part;
    const Rect& r;
  } parts[] = {
      {description_, desc_place_}, {mask_, mask_place_}, {go_, go_place_}, {sec_, sec_place_}};
  for (const auto& p : parts) {
    SetWindowPos(p.part, nullptr, p.r.left, p.r.top, p.r.width, p.r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The description wraps anew in its new width and font.
  UpdateMask();
  MoveWindow(hwnd(), place.left, place.top, place.right - place.left, place.bottom - place.top,
             FALSE);
  ResizeLayout();
  PicturesForDpi();
}

void ItemBox::SetHeaderLightColor(Colour value) {
  props_.HeaderLightColor = value;
  Redraw();
}

void ItemBox::SetHeaderDarkColor(Colour value) {
  props_.HeaderDarkColor = value;
  Redraw();
}

void ItemBox::SetBorderColor(Colour value) {
  props_.BorderColor = value;
  Redraw();
}

void ItemBox::SetTextColor(Colour value) {
  props_.TextColor = value;
  Redraw();
}

void ItemBox::SetCaption(const std::wstring& value) {
  props_.Caption = value;
  Redraw();
}

void ItemBox::SetStyle(std::int32_t value) {
  props_.Style = value;
  Redraw();
}

void ItemBox::SetTheme(std::int32_t value) {
  props_.Theme = value;
  if (ApplyTheme(props_, variant_)) Redraw();
}

void ItemBox::SetBtnSecEna(std::int32_t value) {
  props_.BtnSecEna = value;
  Redraw();
}

void ItemBox::SetBtnGoCaption(const std::wstring& value) {
  props_.BtnGoCaption = value;
  Redraw();
}

void ItemBox::SetBtnSecCaption(const std::wstring& value) {
  props_.BtnSecCaption = value;
  Redraw();
}

void ItemBox::SetInfo(const std::wstring& value) {
  props_.Info = value;
  Redraw();
}

void ItemBox::SetEXE1(const std::wstring& value) { props_.EXE1 = value; }

void ItemBox::SetEXE2(const std::wstring& value) { props_.EXE2 = value; }

// Showing and hiding tell Windows not to draw at once and invalidate instead:
// with a panel of many boxes, drawing at each change is what costs most.
void ItemBox::Show(bool visible) {
  const bool shown = (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown == visible) return;
  if (!visible) {
    HideQuietly(false);
    return;
  }
  ResizeLayout();
  SetWindowPos(
      hwnd(), nullptr, 0, 0, 0, 0,
      SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ItemBox::HideQuietly(bool for_good) {
  // Hidden this way Windows would leave the keyboard focus inside.
  HWND focus = GetFocus();
  if (focus && (focus == hwnd() || IsChild(hwnd(), focus))) SetFocus(GetParent(hwnd()));
  RECT place;
  GetWindowRect(hwnd(), &place);
  HWND parent = GetParent(hwnd());
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  if (for_good) {
    // Turning drawing off takes the box out of sight without the window
    // manager working out what a hiding uncovers; it is destroyed next, and
    // destroying a window out of sight hides nothing.
    SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
  } else {
    SetWindowPos(
        hwnd(), nullptr, 0, 0, 0, 0,
        SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(parent, &place, TRUE);
}

void ItemBox::Move(const RECT& place) {
  MoveWindow(hwnd(), place.left, place.top, place.right - place.left, place.bottom - place.top,
             TRUE);
}

Rect ItemBox::TitleRect() const {
  return {header_.left + TitleLeft(dpi_), header_.top + title_top_, title_size_.cx, title_size_.cy};
}

void ItemBox::ResizeLayout() {
  if (!built_) return;
  QuietChanges quiet(*this);
  RECT client;
  GetClientRect(hwnd(), &client);
  const itembox::ResizeLayout layout =
      LayoutParts(client.right, client.bottom, header_.height, title_size_.cy, dpi_);
  if (layout.header_placed) {
    title_top_ = layout.label_top;
    header_.width = layout.header_width;
  }
  if (!layout.complete) return;
  Place(description_, &desc_place_, layout.description);
  Place(mask_, &mask_place_, layout.mask);
  Redraw();
}

void ItemBox::SetPartTexts() {
  SetText(go_, &go_text_, props_.BtnGoCaption);
  SetText(sec_, &sec_text_, props_.BtnSecCaption);
  if (props_.Caption != title_) {
    title_ = props_.Caption;
    title_size_ = MeasureTitle(title_, dpi_);
    // The title is painted, not a window: the box's own text carries it for
    // whoever reads windows (screen readers, test drivers).
    SetWindowTextW(hwnd(), title_.c_str());
  }
  if (props_.Info != shown_info_) {
    SetText(description_, &shown_info_, props_.Info);
    UpdateMask();
  }
  if (auto text = win::ToColorref(props_.TextColor)) description_text_ = *text;
}

void ItemBox::UpdateMask() {
  const auto lines = static_cast<int>(SendMessageW(description_, EM_GETLINECOUNT, 0, 0));
  ShowPart(mask_, MaskShown(variant_, lines, shown_info_.size()));
}

void ItemBox::Redraw() {
  if (!built_) return;
  if (batch_depth_ > 0) {
    redraw_pending_ = true;
    return;
  }
  redraw_pending_ = false;
  QuietChanges quiet(*this);
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int height = client.bottom;

  SetPartTexts();

  // Header. Colours that name no system colour leave it as it was.
  header_shown_ = variant_ == Variant::kLauncher || props_.Style == 0;
  if (header_shown_) {
    if (auto lines = GradientLines(props_.HeaderLightColor, props_.HeaderDarkColor,
                                   HeaderHeight(dpi_), &win::SystemColour)) {
      header_lines_ = ToColorrefs(*lines);
      if (auto text = win::ToColorref(props_.TextColor)) title_colour_ = *text;
    }
  }

  // Body: with style 0 the header's last line, the body and the parts on it
  // are one colour.
  body_lines_.clear();
  if (props_.Style == 0) {
    if (auto dark = win::ToColorref(props_.HeaderDarkColor)) {
      box_back_ = description_back_ = image_back_ = mask_back_ = *dark;
    }
  } else if (variant_ == Variant::kCreator) {
    if (auto lines = GradientLines(props_.BackLightColor, props_.BackDarkColor, height,
                                   &win::SystemColour)) {
      body_lines_ = ToColorrefs(*lines);
    }
  }

  // Frame.
  if (variant_ == Variant::kLauncher && width >= 2 * OutlineWidth(dpi_)) {
    header_ = LauncherHeader(width, dpi_);
  }
  border_shown_ = true;
  border_ = {0, 0, width, height};
  if (auto border = win::ToColorref(props_.BorderColor)) border_colour_ = *border;

  const ButtonPlacement placed =
      PlaceButtons(variant_, width, height, props_.BtnSecEna, props_.BtnGoCaption.size(),
                   props_.BtnSecCaption.size(), go_place_, sec_place_, dpi_);
  Place(go_, &go_place_, placed.go);
  Place(sec_, &sec_place_, placed.sec);
  if ((IsWindowEnabled(sec_) != FALSE) != placed.sec_shown) EnableWindow(sec_, placed.sec_shown);
  ShowPart(sec_, placed.sec_shown);
  // Nothing to invalidate here: a shown box has its drawing off meanwhile and
  // is invalidated whole when it comes back on; a hidden one is when shown.
}

void ItemBox::InvalidateImage() {
  const RECT area = ToRect(image_);
  InvalidateRect(hwnd(), &area, FALSE);
}

void ItemBox::LoadImageWhenPainted(const std::wstring& path, int width, int height, int bit_depth) {
  pending_image_ = PendingImage{path, width, height, bit_depth};
  alpha_image_.Clear();
  InvalidateImage();
}

bool ItemBox::ImagePending(const RECT& painted) const {
  const RECT area = ToRect(image_);
  RECT common;
  return pending_image_ && image_part_ == ImagePart::kAlphaImage &&
         IntersectRect(&common, &area, &painted);
}

void ItemBox::DecodeAfterPainting(const RECT& painted) {
  if (decode_posted_ || !ImagePending(painted)) return;
  decode_posted_ = PostMessageW(hwnd(), kMsgDecodeImage, 0, 0) != FALSE;
  // Without the message the image is decoded now, as the paint needs it.
  if (!decode_posted_) LoadPendingImage(painted);
}

void ItemBox::DecodePendingImage() {
  decode_posted_ = false;
  const RECT area = ToRect(image_);
  if (!ImagePending(area)) return;
  LoadPendingImage(area);
  InvalidateImage();
  UpdateWindow(hwnd());
}

void ItemBox::LoadPendingImage(const RECT& painted) {
  if (!ImagePending(painted)) return;
  const PendingImage image = *std::move(pending_image_);
  pending_image_.reset();
  // A file that cannot be decoded leaves the image view empty, silently.
  alpha_image_.LoadImage_FromFile(image.path, image.width, image.height, image.bit_depth);
}

void ItemBox::ShowImagePart(ImagePart part) {
  image_part_ = part;
  InvalidateImage();
}

void ItemBox::ReportStepFailure(const wchar_t* routine, int step, DWORD error) {
  if (error == ERROR_SUCCESS) error = ERROR_NOT_ENOUGH_MEMORY;
  ShowMessage(Owner(),
              StepFailureMessage(ErrorDescription(error), static_cast<long>(error), routine, step));
}

HWND ItemBox::Owner() const { return GetAncestor(hwnd(), GA_ROOT); }

LRESULT ItemBox::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SIZE:
      ResizeLayout();
      return 0;
    case WM_SHOWWINDOW:
      if (wparam) ResizeLayout();
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case kMsgDecodeImage:
      DecodePendingImage();
      return 0;
    case WM_PRINTCLIENT: {
      RECT clip;
      if (GetClipBox(reinterpret_cast<HDC>(wparam), &clip) != ERROR) LoadPendingImage(clip);
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return PartColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) {
        const auto from = reinterpret_cast<HWND>(lparam);
        if (from && from == go_) OnGoClicked();
        if (from && from == sec_) OnSecClicked();
        return 0;
      }
      break;
    case WM_SETCURSOR:
      // The description is read-only: no text cursor over it.
      if (reinterpret_cast<HWND>(wparam) == description_ && LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_LBUTTONDBLCLK: {
      const POINT at = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      const RECT area = ToRect(image_);
      if (PtInRect(&area, at)) OnImageDoubleClicked();
      return 0;
    }
    default:
      break;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace itembox
