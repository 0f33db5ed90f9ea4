#include "launcher/win/menu_builder.h"

#include <chrono>
#include <new>

#include "itembox/stored_state.h"
#include "launcher/texts.h"
#include "win32/handles.h"
#include "win32/program_files.h"
#include "win32/screen_units.h"
#include "win32/system_colour.h"
#include "win32/text.h"
#include "win32/window.h"

namespace launcher {

namespace {

// A menu document is a few kilobytes; anything near this is not one, and
// reading it would only exhaust memory.
constexpr LONGLONG kLargestDocument = 256LL * 1024 * 1024;

// Windows gives a process 10,000 window-manager objects by default, and a box
// takes five windows. Past this many boxes the launcher would have none left
// for its message box, its tray menu or its next tab.
constexpr size_t kMostBoxes = 1800;

RECT ToRect(const Place& p) { return {p.left, p.top, p.left + p.width, p.top + p.height}; }

}  // namespace

XMLFunctions::XMLFunctions(MessageSink show_message) : show_message_(std::move(show_message)) {}

XMLFunctions::~XMLFunctions() {
  // The boxes before the panel that holds them.
  boxes_.clear();
  template_box_.reset();
}

void XMLFunctions::CreateChildren(frmMain& window) {
  const int dpi = window.dpi();
  disk_info_.Create(window.hwnd(), ToRect(ToPixels(kDiskInfoPlace, dpi)), window.paths().folder,
                    L"Other (D:)", dpi);
  panel_.Create(window.hwnd(), ToRect(ToPixels(kPanelPlace, dpi)), 0, L"ISPanel", dpi);
  template_box_ = itembox::XPC::CreateFrom(itembox::LauncherTemplateState(), panel_.hwnd(),
                                           ToRect(ToPixels(kTemplateBoxPlace, dpi)), dpi);
}

void XMLFunctions::DpiChanged(frmMain& window) {
  const int dpi = window.dpi();
  disk_info_.PlaceAt(ToRect(ToPixels(kDiskInfoPlace, dpi)), dpi);
  // Every box goes where it goes unscrolled at the new dpi, in its new size;
  // the panel, in its new place, then scrolls them as far as before.
  panel_.SetDpi(dpi);
  {
    win::PausedDrawing paused(panel_.hwnd());
    if (template_box_) template_box_->SetDpi(dpi, ToRect(ToPixels(kTemplateBoxPlace, dpi)));
    const Place box_size = ToPixels(kTemplateBoxPlace, dpi);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      const POINT at = BoxPlace(static_cast<int>(i) + 1, box_size.width, box_size.height, dpi);
      boxes_[i]->SetDpi(dpi, {at.x, at.y, at.x + box_size.width, at.y + box_size.height});
    }
    if (pending_) {
      pending_->width = box_size.width;
      pending_->height = box_size.height;
      pending_->dpi = dpi;
    }
  }
  MovePanel(window.PanelPlace());
  panel_.Refresh();
}

std::optional<std::string> XMLFunctions::ReadDocument(frmMain& window,
                                                      const wchar_t* failure_message) {
  std::optional<std::string> bytes = win::ReadWholeFile(window.document_path(), kLargestDocument);
  if (!bytes) show_message_(window.hwnd(), failure_message);
  return bytes;
}

void XMLFunctions::LoadConfig(frmMain& window) {
  std::optional<std::string> bytes = ReadDocument(window, texts::kConfigError);
  if (!bytes) return;
  document::ConfigReading reading = document::ReadConfig(*bytes);

  using Target = document::ConfigAssignment::Target;
  for (const document::ConfigAssignment& a : reading.assignments) {
    std::optional<COLORREF> rgb;
    if (a.target == Target::kWindowColour || a.target == Target::kTextColour) {
      rgb = win::ToColorref(a.colour);
      // A window cannot take a system colour index that names no colour: the
      // configuration is wrong there, like a colour that is not hexadecimal.
      // The item boxes keep such a value, and their header then draws nothing.
      if (!rgb) {
        show_message_(window.hwnd(), texts::kConfigError);
        return;
      }
    }
    switch (a.target) {
      case Target::kTabStripBold:
        window.SetTabStripBold(a.flag);
        break;
      case Target::kWindowCaption:
        window.SetCaption(win::ToWide(a.text, reading.encoding));
        break;
      case Target::kWindowColour:
        window.SetBackColour(*rgb);
        disk_info_.SetBackColor(a.colour);
        break;
      case Target::kTextCaption:
        window.SetText(win::ToWide(a.text, reading.encoding));
        break;
      case Target::kTextColour:
        window.SetTextColour(*rgb);
        disk_info_.SetForeColor(a.colour);
        break;
      case Target::kBoxHeaderLight:
        if (template_box_) template_box_->SetHeaderLightColor(a.colour);
        break;
      case Target::kBoxHeaderDark:
        if (template_box_) template_box_->SetHeaderDarkColor(a.colour);
        break;
      case Target::kBoxText:
        if (template_box_) template_box_->SetTextColor(a.colour);
        break;
      case Target::kBoxBorder:
        if (template_box_) template_box_->SetBorderColor(a.colour);
        break;
    }
  }
  if (reading.error) show_message_(window.hwnd(), texts::kConfigError);
}

void XMLFunctions::LoadCategories(frmMain& window) {
  std::optional<std::string> bytes = ReadDocument(window, texts::kCategoriesError);
  if (!bytes) return;
  document::CategoriesReading reading = document::ReadCategories(*bytes);
  if (reading.tabs_index != 0) tabs_index_ = reading.tabs_index;
  int number = 1;
  for (const std::string& caption : reading.tab_captions) {
    window.tab_strip().AddTab(win::ToWide(caption, reading.encoding), number++);
  }
  if (reading.error) show_message_(window.hwnd(), texts::kCategoriesError);
}

void XMLFunctions::ClearItems() {
  StopMakingBoxes();
  boxes_.clear();
}

void XMLFunctions::StopMakingBoxes() {
  pending_.reset();
  panel_.CancelIdleWork();
}

void XMLFunctions::LoadItems(frmMain& window, int tab) {
  std::optional<std::string> bytes = ReadDocument(window, texts::kItemsError);
  if (!bytes) return;
  document::ItemsReading reading = document::ReadItems(*bytes, tabs_index_, tab);
  if (template_box_) template_box_->Show(false);
  if (reading.error || !template_box_) {
    show_message_(window.hwnd(), texts::kItemsError);
    return;
  }

  auto pending = std::make_unique<PendingBoxes>();
  pending->owner = window.hwnd();
  pending->items = std::move(reading.items);
  pending->copy = itembox::PropertiesForCopy(template_box_->State(), itembox::Variant::kLauncher);
  RECT template_place;
  GetClientRect(template_box_->hwnd(), &template_place);
  pending->width = template_place.right;
  pending->height = template_place.bottom;
  pending->dpi = window.dpi();
  pending->context = FillContext{
      window.paths().folder,
      [encoding = reading.encoding](std::string_view text) { return win::ToWide(text, encoding); },
      &win::FileExists};
  pending_ = std::move(pending);
  boxes_.reserve(pending_->items.size());

  // The boxes in view are made now; those further down, which take most of
  // the time in a long category, once the tab is on show. A box takes five
  // windows, and making a window is what costs.
  RECT view;
  GetClientRect(panel_.hwnd(), &view);
  while (pending_ && pending_->next < pending_->items.size()) {
    if (NextBoxPlace().y + panel_.ContentOrigin().dy >= view.bottom) break;
    if (!MakeNextBox()) {
      show_message_(window.hwnd(), texts::kItemsError);
      break;
    }
  }
  if (pending_ && pending_->next < pending_->items.size()) {
    panel_.RunWhenIdle([this] { return MakeMoreBoxes(); });
  } else {
    pending_.reset();
  }
  window.tab_strip().SetEnabled(true);
}

POINT XMLFunctions::BoxPlace(int number, int width, int height, int dpi) {
  const TwipsPoint at =
      ItemBoxPlace(number, win::PixelsToTwips(width, dpi), win::PixelsToTwips(height, dpi));
  return {win::TwipsToPixels(at.left, dpi), win::TwipsToPixels(at.top, dpi)};
}

POINT XMLFunctions::NextBoxPlace() const {
  return BoxPlace(static_cast<int>(boxes_.size()) + 1, pending_->width, pending_->height,
                  pending_->dpi);
}

bool XMLFunctions::MakeNextBox(RECT* place) {
  PendingBoxes& p = *pending_;
  const document::ItemFill& fill = p.items[p.next++];
  const POINT at = NextBoxPlace();
  const PixelShift origin = panel_.ContentOrigin();
  const int left = at.x + origin.dx;
  const int top = at.y + origin.dy;
  const FilledBox filled = FillBox(p.copy, fill, p.context);
  const RECT r = {left, top, left + p.width, top + p.height};
  std::unique_ptr<itembox::XPC> box;
  if (boxes_.size() < kMostBoxes) {
    box = itembox::XPC::CreateFilled(p.copy, filled.props, panel_.hwnd(), r, p.dpi);
  }
  if (!box) {
    // The boxes made so far stay, and the next tab change removes them.
    StopMakingBoxes();
    return false;
  }
  box->Show();
  for (const std::wstring& picture : filled.pictures) box->LoadPicture(picture);
  boxes_.push_back(std::move(box));
  if (place) *place = r;
  return true;
}

bool XMLFunctions::MakeMoreBoxes() {
  // A batch at a time, giving way as soon as the user does something: the
  // boxes being made are out of view, and input comes first. Between
  // batches the bars are set up for the boxes made so far.
  constexpr auto kBatch = std::chrono::milliseconds(100);
  const auto start = std::chrono::steady_clock::now();
  const HWND owner = pending_->owner;
  bool made = false;
  bool refused = false;
  {
    // Windows made inside a window on show cost a third more: drawing is off
    // for the batch, and only what the new boxes cover is painted after.
    win::PausedDrawing paused(panel_.hwnd());
    RECT covered = {};
    while (pending_ && pending_->next < pending_->items.size()) {
      RECT place;
      if (!MakeNextBox(&place)) {
        refused = true;
        break;
      }
      made = true;
      UnionRect(&covered, &covered, &place);
      if (std::chrono::steady_clock::now() - start >= kBatch ||
          HIWORD(GetQueueStatus(QS_INPUT)) != 0) {
        break;
      }
    }
    paused.RedrawOnly(covered);
  }
  if (made) panel_.Refresh();
  if (pending_ && pending_->next < pending_->items.size()) return true;
  pending_.reset();
  if (refused) show_message_(owner, texts::kItemsError);
  return false;
}

void XMLFunctions::TabChanged(frmMain& window, int, int next) {
  // Out of sight while the old boxes go and the new ones are made, so that
  // nothing is drawn until all are in place. Hidden as well as moved: Windows
  // then also spares itself working out what each new box covers. Nothing
  // under the panel is repainted for the moment it is away: it comes back
  // over the same place.
  SetWindowPos(
      panel_.hwnd(), nullptr, 0, 0, 0, 0,
      SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ClearItems();
  panel_.Refresh();
  RECT client;
  GetClientRect(window.hwnd(), &client);
  const Place back = window.PanelPlace();
  panel_.Move(client.right + win::TwipsToPixels(kPanelAwayTwips, window.dpi()), back.top,
              back.width, back.height);
  LoadItems(window, next);
  panel_.Refresh();
  panel_.Move(back.left, back.top, back.width, back.height);
  ShowWindow(panel_.hwnd(), SW_SHOW);
  SetFocus(panel_.hwnd());
}

std::wstring XMLFunctions::DiskCaption() { return disk_info_.Caption(); }

void XMLFunctions::HideTemplateBox() {
  if (template_box_) template_box_->Show(false);
}

void XMLFunctions::MovePanel(const Place& place) {
  panel_.Move(place.left, place.top, place.width, place.height);
}

void XMLFunctions::WindowRestored(frmMain&) { disk_info_.Fill(); }

}  // namespace launcher
