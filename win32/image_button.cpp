#include "win32/image_button.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "win32/screen_units.h"
#include "win32/window.h"

namespace win {

namespace {

constexpr UINT_PTR kSubclassId = 0x1B7;
constexpr int kDesignSize = 16;
// Where a version 6 button's image list keeps each state's picture.
constexpr int kStates = 6;
constexpr int kDisabledState = 3;  // PBS_DISABLED, counted from 1

OwnedIcon LoadIconAt(const wchar_t* name, int size) {
  return OwnedIcon(
      static_cast<HICON>(LoadImageW(Instance(), name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

// A resource name as a key: a text, or "#" and the number.
std::wstring NameKey(const wchar_t* name) {
  if (!IS_INTRESOURCE(name)) return name;
  std::wstring key = L"#";
  for (auto n = reinterpret_cast<UINT_PTR>(name); n; n /= 10) {
    key.insert(1, 1, static_cast<wchar_t>(L'0' + n % 10));
  }
  return key;
}

// The pictures of one pair of icon groups at one size, made once and shared
// by every button that shows the pair (the creator's nine list buttons show
// three pairs): making a list costs as much as creating a page's controls.
struct SharedPictures {
  std::wstring normal;
  std::wstring disabled;
  int size;
  HIMAGELIST list;
  int users;
};

std::vector<SharedPictures>& Shared() {
  static std::vector<SharedPictures> shared;
  return shared;
}

// An icon's colour (with its alpha) and mask as 32-bit pixels, rows from the
// top, the mask black where the colour shows.
struct IconPixels {
  std::vector<std::uint32_t> colour;
  std::vector<std::uint32_t> mask;
};

bool ReadIcon(HICON icon, HDC dc, int size, IconPixels* pixels) {
  ICONINFO info = {};
  if (!icon || !GetIconInfo(icon, &info)) return false;
  const OwnedBitmap colour(info.hbmColor);
  const OwnedBitmap mask(info.hbmMask);
  if (!colour || !mask) return false;
  const auto read = [dc, size](HBITMAP bitmap, std::vector<std::uint32_t>* out) {
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    out->assign(static_cast<std::size_t>(size) * size, 0);
    return GetDIBits(dc, bitmap, 0, size, out->data(), &format, DIB_RGB_COLORS) == size;
  };
  return read(colour.get(), &pixels->colour) && read(mask.get(), &pixels->mask);
}

// The six states' pictures in one strip, added to the list at once: adding
// each icon by itself costs six times as much, and every button of the
// creator pays it at start.
HIMAGELIST MakePictures(const wchar_t* normal_name, const wchar_t* disabled_name, int size) {
  const OwnedIcon normal = LoadIconAt(normal_name, size);
  const OwnedIcon disabled = LoadIconAt(disabled_name, size);
  WindowDc dc(nullptr);
  IconPixels states[2];
  if (!dc.get() || !ReadIcon(normal.get(), dc.get(), size, &states[0]) ||
      !ReadIcon(disabled.get(), dc.get(), size, &states[1])) {
    return nullptr;
  }
  const int strip_width = size * kStates;
  BITMAPINFO format = {};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), strip_width, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* colour_bits = nullptr;
  const OwnedBitmap colour_strip(
      CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &colour_bits, nullptr, 0));
  const OwnedBitmap mask_strip(CreateBitmap(strip_width, size, 1, 1, nullptr));
  if (!colour_strip || !colour_bits || !mask_strip) return nullptr;
  // The colour goes straight into the strip; the mask through SetDIBits.
  auto* colour = static_cast<std::uint32_t*>(colour_bits);
  std::vector<std::uint32_t> mask(static_cast<std::size_t>(strip_width) * size);
  for (int state = 0; state < kStates; ++state) {
    const IconPixels& from = states[state == kDisabledState ? 1 : 0];
    for (int y = 0; y < size; ++y) {
      std::copy_n(&from.colour[y * size], size, &colour[y * strip_width + state * size]);
      std::copy_n(&from.mask[y * size], size, &mask[y * strip_width + state * size]);
    }
  }
  if (SetDIBits(dc.get(), mask_strip.get(), 0, size, mask.data(), &format, DIB_RGB_COLORS) !=
      size) {
    return nullptr;
  }
  HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, kStates, 0);
  if (list && ImageList_Add(list, colour_strip.get(), mask_strip.get()) != 0) {
    ImageList_Destroy(list);
    return nullptr;
  }
  return list;
}

HIMAGELIST AcquirePictures(const wchar_t* normal, const wchar_t* disabled, int size) {
  const std::wstring normal_key = NameKey(normal);
  const std::wstring disabled_key = NameKey(disabled);
  for (SharedPictures& pictures : Shared()) {
    if (pictures.normal == normal_key && pictures.disabled == disabled_key &&
        pictures.size == size) {
      ++pictures.users;
      return pictures.list;
    }
  }
  HIMAGELIST list = MakePictures(normal, disabled, size);
  if (list) Shared().push_back({normal_key, disabled_key, size, list, 1});
  return list;
}

void ReleasePictures(HIMAGELIST list) {
  auto& shared = Shared();
  for (auto it = shared.begin(); it != shared.end(); ++it) {
    if (it->list != list) continue;
    if (--it->users == 0) {
      ImageList_Destroy(it->list);
      shared.erase(it);
    }
    return;
  }
}

}  // namespace

ImageButton::~ImageButton() { Release(); }

bool ImageButton::Implement(HWND button, const wchar_t* normal, const wchar_t* disabled,
                            Align align, int dpi) {
  Release();
  if (!button) return false;
  normal_ = normal;
  disabled_ = disabled;
  align_ = align;
  dpi_ = dpi;
  list_ = AcquirePictures(normal, disabled, ScalePixels(kDesignSize, dpi));
  if (!list_) return false;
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

void ImageButton::SetDpi(int dpi) {
  if (dpi == dpi_ || !button_) return;
  // Implement releases what the button shows first, and keeps these.
  const HWND button = button_;
  Implement(button, normal_, disabled_, align_, dpi);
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
  if (list_) ReleasePictures(list_);
  list_ = nullptr;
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
