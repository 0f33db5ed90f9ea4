/*
 * Makes the creator's item box. It adds its own body colours to the shared box, an icon from EXE1
 * drawn into the picture, and buttons that launch EXE1 or EXE2 without parameters and without
 * minimising. Both factories build through PropertiesForCopy with the creator variant, and return
 * null when Build fails.
 */
#include "itembox/win/xp_container.h"

#include "itembox/win/launch.h"
#include "win32/file_icon.h"

namespace itembox {

std::unique_ptr<XPContainer> XPContainer::Create(HWND parent, const RECT& place, int dpi) {
  return CreateFrom(ItemBoxState(), parent, place, dpi);
}

std::unique_ptr<XPContainer> XPContainer::CreateFrom(const ItemBoxState& state, HWND parent,
                                                     const RECT& place, int dpi) {
  auto box = std::make_unique<XPContainer>(Key{}, PropertiesForCopy(state, Variant::kCreator), dpi);
  if (!box->Build(parent, place, box->Properties())) return nullptr;
  return box;
}

XPContainer::XPContainer(Key, const ItemBoxProperties& props, int dpi)
    : ItemBox(Variant::kCreator, props, dpi) {}

void XPContainer::SetBackLightColor(Colour value) {
  props_.BackLightColor = value;
  Redraw();
}

void XPContainer::SetBackDarkColor(Colour value) {
  props_.BackDarkColor = value;
  Redraw();
}

void XPContainer::Icon() {
  win::OwnedIcon icon = win::AssociatedIcon(props_.EXE1, win::LargeIconSize(dpi()));
  if (!icon) return;
  // Remembered so that a dpi change draws the icon again.
  icon_drawn_ = true;
  // Only an empty picture is sized to the image area; later calls draw over it.
  if (picture_.empty()) picture_.Reset(ImageRect().width, ImageRect().height);
  picture_.DrawIcon(icon.get(), 0, 0, 0, 0);
  icon.reset();
  InvalidateImage();
}

void XPContainer::PicturesForDpi() {
  if (!icon_drawn_) return;
  // Cleared first so the icon for the new dpi does not lie over the old one.
  picture_.Clear();
  Icon();
}

void XPContainer::OnGoClicked() { LaunchTarget(Owner(), props_.EXE1, L"", false); }

void XPContainer::OnSecClicked() { LaunchTarget(Owner(), props_.EXE2, L"", false); }

void XPContainer::OnImageDoubleClicked() {
  // Double-clicking refreshes the icon from EXE1, then launches EXE1 as the Go button does.
  Icon();
  OnGoClicked();
}

}  // namespace itembox
