#include "itembox/win/xpc.h"

#include "itembox/win/file_icon.h"
#include "itembox/win/launch.h"

namespace itembox {

namespace {

constexpr int kImageSize = 48;
constexpr int kImageBits = 32;

}  // namespace

std::unique_ptr<XPC> XPC::Create(HWND parent, const RECT& place) {
  return CreateFrom(ItemBoxState(), parent, place);
}

std::unique_ptr<XPC> XPC::CreateFrom(const ItemBoxState& template_state, HWND parent,
                                     const RECT& place) {
  auto box = std::make_unique<XPC>(Key{}, PropertiesForCopy(template_state, Variant::kLauncher));
  if (!box->Build(parent, place, box->Properties())) return nullptr;
  return box;
}

std::unique_ptr<XPC> XPC::CreateFilled(const ItemBoxProperties& copy,
                                       const ItemBoxProperties& props, HWND parent,
                                       const RECT& place) {
  auto box = std::make_unique<XPC>(Key{}, props);
  if (!box->Build(parent, place, copy)) return nullptr;
  box->Redraw();  // the description and what the box paints
  return box;
}

XPC::XPC(Key, const ItemBoxProperties& props) : ItemBox(Variant::kLauncher, props) {}

void XPC::LoadPicture(const std::wstring& path) {
  if (ImagePartForPath(path) == ImagePart::kPicture) {
    otherIcon(path);
    return;
  }
  ShowImagePart(ImagePart::kAlphaImage);
  if (!win::ImagingStarted()) {
    ReportStepFailure(kRoutineLoadPicture, step::kLoadFile, ERROR_DLL_INIT_FAILED);
    return;
  }
  LoadImageWhenPainted(path, kImageSize, kImageSize, kImageBits);
}

void XPC::otherIcon(const std::wstring& path) {
  ShowImagePart(ImagePart::kPicture);
  win::OwnedIcon icon = AssociatedIcon(path);
  if (!icon) return;
  if (picture_.empty()) picture_.Reset(kImageSize, kImageSize);
  if (!picture_.DrawIcon(icon.get(), 0, 0, kImageSize, kImageSize)) {
    ReportStepFailure(kRoutineOtherIcon, step::kDrawIcon, GetLastError());
  }
  icon.reset();
  InvalidateImage();
}

void XPC::OnGoClicked() { LaunchTarget(Owner(), props_.EXE1, props_.Param1, props_.Minimized1); }

void XPC::OnSecClicked() { LaunchTarget(Owner(), props_.EXE2, props_.Param2, props_.Minimized2); }

}  // namespace itembox
