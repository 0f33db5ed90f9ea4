// The creator's start-up helpers and choosers that need Windows itself: the
// version strings of a real executable, the drive test, a file's icon kept on
// a window, and the file, folder and icon dialogs answered from a thread.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "creator/win/choosers.h"
#include "creator/win/init_main.h"
#include "driver/driver.h"
#include "win32/program_files.h"

namespace creator {
namespace {

TEST(FrameKits, ReadsTheVersionStringsOfTheCreator) {
  const std::wstring creator = ui::WindowsPath(FABLINO_EXE);
  EXPECT_EQ(ReadVersionString(creator, 1), L"Fablino, creador de menús de AutoRun");
  EXPECT_EQ(ReadVersionString(creator, 9), L"" TREE_VERSION);  // the file VERSION
  EXPECT_EQ(ReadVersionString(creator, 8), L"");               // no "Comments"
  // This test program has no version information at all; a missing file neither.
  EXPECT_EQ(ReadVersionString(win::ExecutablePath(), 1), L"");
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
  DrawFileIcon(target.hwnd(), path, number, 8, 8, 32);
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
  DrawFileIcon(target.hwnd(), path, number, 8, 8, 32);
  const COLORREF drawn = target.Pixel(24, 24);
  std::wstring missing = L"C:\\no such folder\\none.exe";
  DrawFileIcon(target.hwnd(), missing, number, 8, 8, 32);
  EXPECT_NE(target.Pixel(24, 24), drawn);
  EXPECT_EQ(missing, L"C:\\no such folder\\none.exe");
}

// Answers the next dialog box of this process from a thread of its own, while
// this thread runs the dialog's loop.
class DialogAnswer {
 public:
  explicit DialogAnswer(std::function<void(HWND)> answer)
      : thread_([this, answer] {
          HWND box = nullptr;
          ui::WaitUntil(
              [&] {
                const auto boxes =
                    ui::FindTopWindows({L"#32770", L"", GetCurrentProcessId(), true});
                box = boxes.empty() ? nullptr : boxes.front();
                return box != nullptr || returned_;
              },
              ui::kWait);
          if (!box) return;
          answered_ = true;
          answer(box);
        }) {}
  ~DialogAnswer() { Returned(); }
  // The call that showed the dialog has returned; whether there was one.
  bool Returned() {
    returned_ = true;
    thread_.Join();
    return answered_;
  }

 private:
  std::atomic<bool> returned_{false};
  std::atomic<bool> answered_{false};
  ui::Background thread_;
};

void Press(HWND box, int id) { PostMessageW(box, WM_COMMAND, id, 0); }

TEST(FrameKits, OpenDialogGivesTheTypedFileOrNothing) {
  ui::ScratchFolder folder(L"frame-open-dialog");
  const std::vector<FilterPair> filter = {{L"Programas (.exe)", L"*.exe"},
                                          {L"Todos los Archivos (*.*)", L"*.*"}};
  {
    // A name that does not exist comes back as typed, in the folder shown.
    DialogAnswer answer([](HWND box) {
      EXPECT_EQ(ui::WindowText(box), L"Seleccione un archivo");
      // The file name box of the Explorer-style dialog.
      SetDlgItemTextW(box, 0x47C, L"nuevo.exe");
      Press(box, IDOK);
    });
    EXPECT_EQ(ShowOpenDialog(nullptr, filter, L"Seleccione un archivo", folder.path()),
              folder / L"nuevo.exe");
  }
  {
    DialogAnswer answer([](HWND box) { Press(box, IDCANCEL); });
    EXPECT_EQ(ShowOpenDialog(nullptr, filter, L"Seleccione un archivo", folder.path()), L"");
  }
}

TEST(FrameKits, CancelledFolderBrowserGivesNothing) {
  DialogAnswer answer([](HWND box) { Press(box, IDCANCEL); });
  EXPECT_EQ(BrowseForFolder(nullptr, L"seleccione la carpeta..."), L"");
}

TEST(FrameKits, IconDialogGivesTheFileAndIconOrNothing) {
  const std::wstring creator = ui::WindowsPath(FABLINO_EXE);
  {
    DialogAnswer answer([](HWND box) { Press(box, IDOK); });
    const std::optional<IconChoice> chosen = PickIcon(nullptr, creator);
    answer.Returned();
    // Windows shows its dialog, and OK takes the first icon; Wine's shell
    // answers at once with the same.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, creator);
    EXPECT_EQ(chosen->number, 0);
  }
  {
    DialogAnswer answer([](HWND box) { Press(box, IDCANCEL); });
    const std::optional<IconChoice> chosen = PickIcon(nullptr, creator);
    if (answer.Returned()) {
      EXPECT_FALSE(chosen) << "cancelled";
    }
  }
}

}  // namespace
}  // namespace creator
