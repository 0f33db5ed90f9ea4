// The image-button kit on real version 6 buttons (through the creator's own
// manifest): each state's picture, and pictures shared between buttons that
// outlive any one of them.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "win32/handles.h"
#include "win32/image_button.h"
#include "win32/window.h"

namespace {

constexpr int kSize = 16;

// Version 6 common controls for as long as it lives, from the creator's
// manifest: the test program has none, and its buttons know no image lists.
class CommonControls6 {
 public:
  CommonControls6() {
    ACTCTXW context = {};
    context.cbSize = sizeof(context);
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = TEXT(FABLINO_EXE);
    context.lpResourceName = MAKEINTRESOURCEW(1);
    handle_ = CreateActCtxW(&context);
    if (handle_ != INVALID_HANDLE_VALUE) ActivateActCtx(handle_, &cookie_);
  }
  ~CommonControls6() {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    DeactivateActCtx(0, cookie_);
    ReleaseActCtx(handle_);
  }
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// 16 x 16 pixels as 0xAARRGGBB over a white ground, drawn by `draw`.
template <typename Draw>
std::vector<std::uint32_t> Pixels(Draw draw) {
  win::WindowDc screen(nullptr);
  win::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
  BITMAPINFO format = {};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  win::OwnedBitmap bitmap(CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  win::Selection selected(dc.get(), bitmap.get());
  RECT all = {0, 0, kSize, kSize};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(dc.get());
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> out(p, p + kSize * kSize);
  for (auto& px : out) px &= 0xFFFFFF;
  return out;
}

std::vector<std::uint32_t> IconPixels(const wchar_t* name) {
  win::OwnedIcon icon(static_cast<HICON>(
      LoadImageW(win::Instance(), name, IMAGE_ICON, kSize, kSize, LR_DEFAULTCOLOR)));
  return Pixels(
      [&](HDC dc) { DrawIconEx(dc, 0, 0, icon.get(), kSize, kSize, 0, nullptr, DI_NORMAL); });
}

// Alike but for rounding: an image list blends alpha a little unlike
// DrawIconEx.
bool Alike(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int x = static_cast<int>((a[i] >> shift) & 0xFF);
      const int y = static_cast<int>((b[i] >> shift) & 0xFF);
      if (x - y > 2 || y - x > 2) return false;
    }
  }
  return true;
}

HIMAGELIST ListOf(HWND button) {
  BUTTON_IMAGELIST images = {};
  if (!SendMessageW(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images))) return nullptr;
  return images.himl;
}

std::vector<std::uint32_t> StatePixels(HIMAGELIST list, int index) {
  return Pixels([&](HDC dc) { ImageList_Draw(list, index, dc, 0, 0, ILD_NORMAL); });
}

class ImageButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(controls_.ok()) << "no activation context from " << FABLINO_EXE;
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&init);
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                              win::Instance(), nullptr);
    ASSERT_TRUE(parent_);
  }
  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
  }
  HWND MakeButton() {
    return CreateWindowExW(0, L"BUTTON", L"Agregar", WS_CHILD | BS_PUSHBUTTON, 0, 0, 80, 24,
                           parent_, nullptr, win::Instance(), nullptr);
  }
  CommonControls6 controls_;
  HWND parent_ = nullptr;
};

TEST_F(ImageButtonTest, EveryStateShowsItsIconAndOnlyDisabledTheGreyOne) {
  const auto normal = IconPixels(L"ADD_A");
  const auto disabled = IconPixels(L"ADD_D");
  ASSERT_FALSE(Alike(normal, disabled)) << "the two icons must differ for this test";

  win::ImageButton picture;
  HWND button = MakeButton();
  ASSERT_TRUE(picture.Implement(button, L"ADD_A", L"ADD_D", win::ImageButton::Align::kLeft, 96));
  HIMAGELIST list = ListOf(button);
  ASSERT_TRUE(list);
  // By state as version 6 buttons count them from 1: normal, hot, pressed,
  // disabled, defaulted, stylus hot.
  ASSERT_EQ(ImageList_GetImageCount(list), 6);
  for (int index = 0; index < 6; ++index) {
    EXPECT_TRUE(Alike(StatePixels(list, index), index == 3 ? disabled : normal))
        << "state " << index + 1;
  }
}

TEST_F(ImageButtonTest, ButtonsWithTheSameIconsKeepTheirPicturesWhenOneGoes) {
  HWND first_button = MakeButton();
  HWND second_button = MakeButton();
  auto first = std::make_unique<win::ImageButton>();
  win::ImageButton second;
  ASSERT_TRUE(
      first->Implement(first_button, L"ADD_A", L"ADD_D", win::ImageButton::Align::kLeft, 96));
  ASSERT_TRUE(
      second.Implement(second_button, L"ADD_A", L"ADD_D", win::ImageButton::Align::kLeft, 96));
  const auto normal = IconPixels(L"ADD_A");

  first.reset();
  DestroyWindow(first_button);
  HIMAGELIST list = ListOf(second_button);
  ASSERT_TRUE(list);
  ASSERT_EQ(ImageList_GetImageCount(list), 6);
  EXPECT_TRUE(Alike(StatePixels(list, 0), normal));

  // A pair missing from the resources leaves the button with its caption.
  win::ImageButton missing;
  HWND third_button = MakeButton();
  EXPECT_FALSE(
      missing.Implement(third_button, L"ADD_A", L"NONE", win::ImageButton::Align::kLeft, 96));
  EXPECT_FALSE(ListOf(third_button));
}

// At 150 % the pictures are 24 pixels square, from the icons' own frames at
// that size; the button takes them again when it moves to another scale.
TEST_F(ImageButtonTest, PicturesGrowWithTheButtonsScale) {
  win::ImageButton picture;
  HWND button = MakeButton();
  ASSERT_TRUE(picture.Implement(button, L"ADD_A", L"ADD_D", win::ImageButton::Align::kLeft, 144));
  const auto size = [&button] {
    int cx = 0, cy = 0;
    ImageList_GetIconSize(ListOf(button), &cx, &cy);
    return std::make_pair(cx, cy);
  };
  EXPECT_EQ(size(), std::make_pair(24, 24));
  picture.SetDpi(96);
  EXPECT_EQ(size(), std::make_pair(kSize, kSize));
  EXPECT_TRUE(Alike(StatePixels(ListOf(button), 0), IconPixels(L"ADD_A")));
  picture.SetDpi(192);
  EXPECT_EQ(size(), std::make_pair(32, 32));
}

}  // namespace
