#include "itembox/win/xp_container.h"

#include "itembox/win/file_icon.h"
#include "itembox/win/launch.h"

namespace itembox {

std::unique_ptr<XPContainer> XPContainer::Create(HWND parent, const RECT& place) {
  return CreateFrom(ItemBoxState(), parent, place);
}

std::unique_ptr<XPContainer> XPContainer::CreateFrom(const ItemBoxState& state, HWND parent,
                                                     const RECT& place) {
  auto box = std::make_unique<XPContainer>(Key{}, PropertiesForCopy(state, Variant::kCreator));
  if (!box->Build(parent, place, box->Properties())) return nullptr;
  return box;
}

XPContainer::XPContainer(Key, const ItemBoxProperties& props) : ItemBox(Variant::kCreator, props) {}

void XPContainer::SetBackLightColor(Colour value) {
  props_.BackLightColor = value;
  Redraw();
}

void XPContainer::SetBackDarkColor(Colour value) {
  props_.BackDarkColor = value;
  Redraw();
}

void XPContainer::Icon() {
  win::OwnedIcon icon = AssociatedIcon(props_.EXE1);
  if (!icon) return;
  if (picture_.empty()) picture_.Reset(ImageRect().width, ImageRect().height);
  picture_.DrawIcon(icon.get(), 0, 0, 0, 0);
  icon.reset();
  InvalidateImage();
}

void XPContainer::OnGoClicked() { LaunchTarget(Owner(), props_.EXE1, L"", false); }

void XPContainer::OnSecClicked() { LaunchTarget(Owner(), props_.EXE2, L"", false); }

void XPContainer::OnImageDoubleClicked() {
  Icon();
  OnGoClicked();
}

}  // namespace itembox
