// Images in the item box: files the image view decodes, and the icons of other
// files, as they reach the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "itembox/win/messages.h"
#include "itembox/win/xp_container.h"
#include "itembox/win/xpc.h"
#include "support.h"
#include "win32/handles.h"

namespace {

using itembox::ImagePart;
using itembox::XPC;
using itembox_test::Fixture;
using itembox_test::PixelAt;
using itembox_test::Pump;

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLime = RGB(0, 255, 0);
constexpr COLORREF kBody = RGB(0x40, 0x20, 0x60);  // 0x602040 as a box colour

// Close enough for a JPEG.
::testing::AssertionResult Near(COLORREF got, COLORREF want) {
  auto off = [](int a, int b) { return std::abs(a - b) > 24; };
  if (off(GetRValue(got), GetRValue(want)) || off(GetGValue(got), GetGValue(want)) ||
      off(GetBValue(got), GetBValue(want))) {
    return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
  }
  return ::testing::AssertionSuccess();
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = XPC::Create(host_, {10, 10, 331, 139}, 96);
    ASSERT_TRUE(box_);
    box_->Show();
    box_->SetHeaderDarkColor(0x602040);
    messages_.clear();
    itembox::SetMessageHandler(
        [this](HWND, const std::wstring& text) { messages_.push_back(text); });
  }
  void TearDown() override { itembox::SetMessageHandler(nullptr); }

  // The colour at (x, y) of the image area.
  COLORREF Image(int x, int y) {
    Pump();
    return PixelAt(box_->hwnd(), box_->ImageRect().left + x, box_->ImageRect().top + y);
  }

  std::wstring Recorder() const { return itembox_test::ProgramFolder() + L"arg_recorder.exe"; }

  HWND host_ = itembox_test::SharedHost();
  std::unique_ptr<XPC> box_;
  std::vector<std::wstring> messages_;
};

TEST_F(ImageTest, EachFormatShowsScaledCentredAndWithItsTransparency) {
  // Each fixture is twice as wide as high, its left half red, its right half
  // transparent or blue; the icon file also holds a 16 px frame in blue.
  const struct {
    const wchar_t* file;
    COLORREF right_half;
    bool full_height;
  } cases[] = {
      {L"half.png", kBody, false}, {L"half.gif", kBody, false}, {L"half.jpg", kBlue, false},
      {L"half.bmp", kBlue, false}, {L"half.ico", kBody, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
    box_->LoadPicture(Fixture(c.file));
    EXPECT_EQ(box_->ShownImagePart(), ImagePart::kAlphaImage);
    EXPECT_TRUE(Near(Image(8, 24), kRed));
    EXPECT_TRUE(Near(Image(40, 24), c.right_half));
    // A 32 x 16 image becomes 48 x 24, with the body above and below it.
    EXPECT_TRUE(Near(Image(8, 4), c.full_height ? kRed : kBody));
    EXPECT_TRUE(Near(Image(8, 44), c.full_height ? kRed : kBody));
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ImageTest, ABoxPrintedBeforeItWasEverPaintedShowsItsImage) {
  auto box = XPC::Create(host_, {10, 150, 331, 279}, 96);  // hidden: nothing paints it
  ASSERT_TRUE(box);
  box->SetHeaderDarkColor(0x602040);
  box->LoadPicture(Fixture(L"half.png"));
  win::WindowDc screen(host_);
  win::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
  win::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), 321, 129));
  win::Selection selected(dc.get(), bitmap.get());
  SendMessageW(box->hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
  const itembox::Rect area = box->ImageRect();
  EXPECT_TRUE(Near(GetPixel(dc.get(), area.left + 8, area.top + 24), kRed));
  EXPECT_TRUE(Near(GetPixel(dc.get(), area.left + 40, area.top + 24), kBody));
}

TEST_F(ImageTest, OtherFilesShowTheirIconStretchedAndKeptAcrossRepaints) {
  box_->LoadPicture(Recorder());  // its icon: 32 px, left half green
  EXPECT_EQ(box_->ShownImagePart(), ImagePart::kPicture);
  EXPECT_TRUE(Near(Image(8, 40), kLime));
  EXPECT_TRUE(Near(Image(40, 40), kBody));
  InvalidateRect(box_->hwnd(), nullptr, TRUE);
  EXPECT_TRUE(Near(Image(8, 40), kLime));

  // Back and forth between the two parts.
  box_->LoadPicture(Fixture(L"half.png"));
  EXPECT_TRUE(Near(Image(8, 4), kBody));
  box_->LoadPicture(Recorder());
  EXPECT_TRUE(Near(Image(8, 4), kLime));
  EXPECT_TRUE(messages_.empty());
}

// Moved to a monitor at 150 %, the box's image area is 72 pixels square and
// what it shows is made again at that size: the image decoded anew, the icon
// taken at the large icon's size there and stretched over the area.
TEST_F(ImageTest, AtAnotherScalePicturesAreMadeAgainAtTheirSize) {
  box_->LoadPicture(Fixture(L"half.png"));
  ASSERT_TRUE(Near(Image(8, 24), kRed));
  box_->SetDpi(144, {10, 10, 10 + 482, 10 + 194});
  EXPECT_EQ(box_->ImageRect(), (itembox::Rect{11, 47, 72, 72}));
  // The 32 x 16 image is 72 x 36 now, centred.
  EXPECT_TRUE(Near(Image(12, 36), kRed));
  EXPECT_TRUE(Near(Image(60, 36), kBody));
  EXPECT_TRUE(Near(Image(12, 12), kBody));
  EXPECT_TRUE(Near(Image(12, 60), kBody));

  box_->LoadPicture(Recorder());
  EXPECT_TRUE(Near(Image(12, 60), kLime));
  EXPECT_TRUE(Near(Image(60, 60), kBody));
  box_->SetDpi(96, {10, 10, 331, 139});
  EXPECT_EQ(box_->ImageRect(), (itembox::Rect{7, 31, 48, 48}));
  EXPECT_TRUE(Near(Image(8, 40), kLime));
  EXPECT_TRUE(Near(Image(40, 40), kBody));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ImageTest, AnUpperCaseExtensionTakesTheIconPath) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring upper = std::wstring(temp) + L"itembox-half.PNG";
  ASSERT_TRUE(CopyFileW(Fixture(L"half.png").c_str(), upper.c_str(), FALSE));
  box_->LoadPicture(upper);
  EXPECT_EQ(box_->ShownImagePart(), ImagePart::kPicture);
  // Not decoded as an image: no red where the image would have it.
  EXPECT_FALSE(Near(Image(8, 24), kRed));
  EXPECT_TRUE(messages_.empty());
  DeleteFileW(upper.c_str());
}

TEST_F(ImageTest, TheCreatorDrawsTheTargetsIconInItsOwnSize) {
  auto box = itembox::XPContainer::Create(host_, {10, 10, 331, 139}, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetEXE1(Recorder());
  box->Icon();
  Pump();
  const itembox::Rect area = box->ImageRect();
  auto at = [&](int x, int y) { return PixelAt(box->hwnd(), area.left + x, area.top + y); };
  EXPECT_TRUE(Near(at(8, 8), kLime));
  EXPECT_TRUE(Near(at(8, 40), RGB(0xA7, 0xC5, 0xED)));  // below the 32 px icon
  EXPECT_TRUE(Near(at(24, 8), RGB(0xA7, 0xC5, 0xED)));  // its clear half
}

std::string ReadBytes(const std::wstring& path) {
  win::OwnedFile file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes(4096, '\0');
  DWORD read = 0;
  if (!file ||
      !ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    return "";
  }
  bytes.resize(read);
  return bytes;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes, const FILETIME& written) {
  win::OwnedFile file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD wrote = 0;
  return file &&
         WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
         wrote == bytes.size() && SetFileTime(file.get(), nullptr, nullptr, &written);
}

TEST_F(ImageTest, AFileRewrittenInPlaceShowsItsNewPicture) {
  // The BMP fixture with its red half turned green: same size, other pixels.
  const std::string red = ReadBytes(Fixture(L"half.bmp"));
  ASSERT_GT(red.size(), 54u);
  std::string green = red;
  for (std::size_t i = 54; i + 2 < green.size(); i += 3) {
    if (green.compare(i, 3, std::string("\x00\x00\xff", 3)) == 0)
      green.replace(i, 3, "\x00\xff\x00", 3);
  }
  ASSERT_NE(green, red);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring path = std::wstring(temp) + L"itembox-rewritten.bmp";
  const FILETIME first = {0xD53E8000, 0x01D5C03B};                                 // 2020-01-01
  const FILETIME later = {first.dwLowDateTime + 100000000, first.dwHighDateTime};  // 10 s on

  ASSERT_TRUE(WriteBytes(path, red, first));
  box_->LoadPicture(path);
  EXPECT_TRUE(Near(Image(8, 24), kRed));
  ASSERT_TRUE(WriteBytes(path, green, later));
  box_->LoadPicture(path);
  EXPECT_TRUE(Near(Image(8, 24), kGreen)) << "same size, later";
  // A copier that keeps the write time: the size still tells.
  ASSERT_TRUE(WriteBytes(path, red + std::string(4, '\0'), later));
  box_->LoadPicture(path);
  EXPECT_TRUE(Near(Image(8, 24), kRed)) << "same time, other size";
  // A second box with the same file shows it too.
  auto other = XPC::Create(host_, {10, 150, 331, 279}, 96);
  ASSERT_TRUE(other);
  other->Show();
  other->LoadPicture(path);
  Pump();
  EXPECT_TRUE(
      Near(PixelAt(other->hwnd(), other->ImageRect().left + 8, other->ImageRect().top + 24), kRed));
  DeleteFileW(path.c_str());
  EXPECT_TRUE(messages_.empty());
}

// Holds every GDI handle the process can still get, then lets go of a few.
class GdiShortage {
 public:
  GdiShortage() {
    for (;;) {
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
      if (!pen) break;
      pens_.push_back(pen);
    }
  }
  ~GdiShortage() {
    for (HPEN pen : pens_) DeleteObject(pen);
  }
  bool Release() {
    if (pens_.empty()) return false;
    DeleteObject(pens_.back());
    pens_.pop_back();
    return true;
  }

 private:
  std::vector<HPEN> pens_;
};

TEST_F(ImageTest, AStepThatFailsShowsItsMessageAndTheRoutineGoesOn) {
  // With GDI nearly exhausted the icon can be had but not drawn. Free one
  // handle at a time until that happens.
  Pump();
  {
    GdiShortage shortage;
    for (int freed = 0; freed < 40 && messages_.empty(); ++freed) {
      shortage.Release();
      box_->LoadPicture(Recorder());
    }
  }
  ASSERT_EQ(messages_.size(), 1u);
  const std::wstring tail = L"\r\n8\r\nFuncion otherIcon\r\nEn la linea : 5";
  ASSERT_GT(messages_[0].size(), tail.size());
  EXPECT_EQ(messages_[0].substr(messages_[0].size() - tail.size()), tail);
  EXPECT_EQ(messages_[0].find(L"\r\n"), messages_[0].size() - tail.size());  // one description line
  EXPECT_EQ(box_->ShownImagePart(), ImagePart::kPicture);
}

}  // namespace
