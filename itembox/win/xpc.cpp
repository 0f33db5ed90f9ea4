/*
 * Makes the launcher's item box and fills its image area from picture paths. Paths that
 * ImagePartForPath sends to the picture get their associated icon stretched over the area. The
 * rest go to the alpha image and are decoded only once it is painted. Every loaded path is kept,
 * so a dpi change clears both images and shows each path again in order. The buttons launch EXE1
 * or EXE2 with their parameters and minimise flags.
 */
#include "itembox/win/xpc.h"

#include "itembox/win/launch.h"
#include "win32/file_icon.h"

namespace itembox {

namespace {

// Bit depth asked of the deferred decode for alpha images.
constexpr int kImageBits = 32;

}  // namespace

std::unique_ptr<XPC> XPC::Create(HWND parent, const RECT& place, int dpi) {
  return CreateFrom(ItemBoxState(), parent, place, dpi);
}

std::unique_ptr<XPC> XPC::CreateFrom(const ItemBoxState& template_state, HWND parent,
                                     const RECT& place, int dpi) {
  auto box =
      std::make_unique<XPC>(Key{}, PropertiesForCopy(template_state, Variant::kLauncher), dpi);
  if (!box->Build(parent, place, box->Properties())) return nullptr;
  return box;
}

std::unique_ptr<XPC> XPC::CreateFilled(const ItemBoxProperties& copy,
                                       const ItemBoxProperties& props, HWND parent,
                                       const RECT& place, int dpi) {
  auto box = std::make_unique<XPC>(Key{}, props, dpi);
  // Built with `copy` as the first showing, so the parts sit where showing `copy` and then `props`
  // would put them.
  if (!box->Build(parent, place, copy)) return nullptr;
  box->Redraw();  // the description and what the box paints
  return box;
}

XPC::XPC(Key, const ItemBoxProperties& props, int dpi) : ItemBox(Variant::kLauncher, props, dpi) {}

void XPC::LoadPicture(const std::wstring& path) {
  // Kept before showing, duplicates included, so that PicturesForDpi can show every path again.
  picture_paths_.push_back(path);
  ShowPicture(path);
}

void XPC::ShowPicture(const std::wstring& path) {
  if (ImagePartForPath(path) == ImagePart::kPicture) {
    otherIcon(path);
    return;
  }
  ShowImagePart(ImagePart::kAlphaImage);
  // Without the imaging library nothing can be decoded, so the failure is reported at once rather
  // than after a paint.
  if (!win::ImagingStarted()) {
    ReportStepFailure(kRoutineLoadPicture, step::kLoadFile, ERROR_DLL_INIT_FAILED);
    return;
  }
  LoadImageWhenPainted(path, ImageRect().width, ImageRect().height, kImageBits);
}

void XPC::otherIcon(const std::wstring& path) {
  ShowImagePart(ImagePart::kPicture);
  // The system's large icon, stretched over the image area: at 96 dpi 32
  // pixels to 48, and at every dpi from the icon's own frame of that size.
  win::OwnedIcon icon = win::AssociatedIcon(path, win::LargeIconSize(dpi()));
  if (!icon) return;
  const int size = ImageRect().width;
  if (picture_.empty()) picture_.Reset(size, size);
  // A failed draw reports GetLastError, yet the image is still invalidated below.
  if (!picture_.DrawIcon(icon.get(), 0, 0, size, size)) {
    ReportStepFailure(kRoutineOtherIcon, step::kDrawIcon, GetLastError());
  }
  icon.reset();
  InvalidateImage();
}

void XPC::PicturesForDpi() {
  if (picture_paths_.empty()) return;
  // Both images are cleared, since the paths may have gone to either part.
  picture_.Clear();
  alpha_image_.Clear();
  for (const std::wstring& path : picture_paths_) ShowPicture(path);
}

void XPC::OnGoClicked() { LaunchTarget(Owner(), props_.EXE1, props_.Param1, props_.Minimized1); }

void XPC::OnSecClicked() { LaunchTarget(Owner(), props_.EXE2, props_.Param2, props_.Minimized2); }

}  // namespace itembox
