// The creator's start-up helpers and choosers that need Windows itself: the
// version strings of a real executable, the drive test, and a file's icon
// kept on a window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "creator/win/choosers.h"
#include "creator/win/init_main.h"
#include "driver/driver.h"

namespace creator {
namespace {

TEST(FrameKits, ReadsTheVersionStringsOfTheCreator) {
  const std::wstring creator = ui::WindowsPath(FABLINO_EXE);
  EXPECT_EQ(ReadVersionString(creator, 1), L"Fablino, creador de menús de AutoRun");
  EXPECT_EQ(ReadVersionString(creator, 9), L"1.0.0.0");
  EXPECT_EQ(ReadVersionString(creator, 8), L"");  // no "Comments"
  // This test program has no version information at all; a missing file neither.
  EXPECT_EQ(ReadVersionString(ExecutablePath(), 1), L"");
  EXPECT_EQ(ReadVersionString(L"C:\\no such folder\\none.exe", 1), L"");
}

TEST(FrameKits, ClassifiesDrivesByTheirType) {
  EXPECT_TRUE(ClassifyDrive(L"C:\\windows"));
  // No such drive, and a network path without a drive letter.
  wchar_t unused[] = L"?:\\";
  const DWORD drives = GetLogicalDrives();
  for (int letter = 25; letter >= 0; --letter) {
    if (!(drives & (1u << letter))) {
      unused[0] = static_cast<wchar_t>(L'A' + letter);
      break;
    }
  }
  ASSERT_NE(unused[0], L'?');
  EXPECT_FALSE(ClassifyDrive(unused));
  EXPECT_FALSE(ClassifyDrive(L"\\\\server\\share\\cd"));
}

// A visible window of the button face, the target of the drawing.
class Target {
 public:
  Target() {
    hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 40, 40, 96, 64,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~Target() { DestroyWindow(hwnd_); }
  HWND hwnd() const { return hwnd_; }
  // The colour at (x, y) once every paint is done.
  COLORREF Pixel(int x, int y) const {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(hwnd_);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hwnd_, dc);
    return colour;
  }

 private:
  HWND hwnd_ = nullptr;
};

TEST(FrameKits, FileIconStaysOnTheWindowUntilCleared) {
  Target target;
  ASSERT_TRUE(target.hwnd());
  const COLORREF background = target.Pixel(24, 24);
  std::wstring path = ui::WindowsPath(FABLINO_EXE);
  int number = 0;
  DrawFileIcon(target.hwnd(), path, number, 8, 8);
  // The program icon's disc covers the middle of its 32 x 32 picture.
  EXPECT_NE(target.Pixel(24, 24), background) << "icon drawn and repainted";
  EXPECT_EQ(path, ui::WindowsPath(FABLINO_EXE));
  EXPECT_EQ(number, 0);
  ClearFileIcon(target.hwnd());
  EXPECT_EQ(target.Pixel(24, 24), background) << "cleared";
}

TEST(FrameKits, FileIconOfAMissingFileLeavesTheWindowCleared) {
  Target target;
  std::wstring path = ui::WindowsPath(FABLINO_EXE);
  int number = 0;
  DrawFileIcon(target.hwnd(), path, number, 8, 8);
  const COLORREF drawn = target.Pixel(24, 24);
  std::wstring missing = L"C:\\no such folder\\none.exe";
  DrawFileIcon(target.hwnd(), missing, number, 8, 8);
  EXPECT_NE(target.Pixel(24, 24), drawn);
  EXPECT_EQ(missing, L"C:\\no such folder\\none.exe");
}

}  // namespace
}  // namespace creator
