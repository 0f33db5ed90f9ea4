#include "win32/image_button.h"

#include "win32/window.h"

namespace win {

namespace {

constexpr UINT_PTR kSubclassId = 0x1B7;
constexpr int kSize = 16;
// Where a version 6 button's image list keeps each state's picture.
constexpr int kStates = 6;
constexpr int kDisabledState = 3;  // PBS_DISABLED, counted from 1

OwnedIcon LoadSmallIcon(const wchar_t* name) {
  return OwnedIcon(
      static_cast<HICON>(LoadImageW(Instance(), name, IMAGE_ICON, kSize, kSize, LR_DEFAULTCOLOR)));
}

}  // namespace

ImageButton::~ImageButton() { Release(); }

bool ImageButton::Implement(HWND button, const wchar_t* normal, const wchar_t* disabled,
                            Align align) {
  Release();
  normal_ = LoadSmallIcon(normal);
  disabled_ = LoadSmallIcon(disabled);
  if (!button || !normal_ || !disabled_) {
    Release();
    return false;
  }
  list_ = ImageList_Create(kSize, kSize, ILC_COLOR32 | ILC_MASK, kStates, 0);
  if (!list_) {
    Release();
    return false;
  }
  for (int state = 0; state < kStates; ++state) {
    ImageList_AddIcon(list_, state == kDisabledState ? disabled_.get() : normal_.get());
  }
  align_ = align;
  BUTTON_IMAGELIST images = {};
  images.himl = list_;
  images.uAlign =
      align == Align::kCentre ? BUTTON_IMAGELIST_ALIGN_CENTER : BUTTON_IMAGELIST_ALIGN_LEFT;
  if (!SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images))) {
    Release();
    return false;
  }
  // The button may go before this object: then there is nothing to take back.
  SetWindowSubclass(button, &ImageButton::Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  button_ = button;
  InvalidateRect(button, nullptr, TRUE);
  return true;
}

void ImageButton::Release() {
  if (button_ && IsWindow(button_)) {
    RemoveWindowSubclass(button_, &ImageButton::Subclass, kSubclassId);
    BUTTON_IMAGELIST none = {};
    none.himl = nullptr;
    SendMessageW(button_, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&none));
    InvalidateRect(button_, nullptr, TRUE);
  }
  button_ = nullptr;
  if (list_) ImageList_Destroy(list_);
  list_ = nullptr;
  normal_.reset();
  disabled_.reset();
}

LRESULT CALLBACK ImageButton::Subclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                       DWORD_PTR data) {
  if (msg == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, &ImageButton::Subclass, kSubclassId);
    reinterpret_cast<ImageButton*>(data)->button_ = nullptr;
  }
  return DefSubclassProc(hwnd, msg, wparam, lparam);
}

}  // namespace win
