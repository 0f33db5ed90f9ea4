// The buttons of a real box hand their targets to the shell: a recorder program
// in a folder whose name lies outside the ANSI code page tells what it got.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "itembox/win/xp_container.h"
#include "itembox/win/xpc.h"
#include "support.h"
#include "win32/handles.h"

namespace {

using itembox::XPC;
using itembox::XPContainer;
using itembox_test::Pump;
using itembox_test::SharedHost;
using itembox_test::WaitFor;

constexpr RECT kPlace = {10, 10, 331, 139};
// How long Recorded waits for the recorder to leave its record.
constexpr DWORD kStartTimeoutMs = 20000;

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// One ReadFile of at most 4096 UTF-16 units; a file that cannot be opened reads as empty, and an
// odd trailing byte is dropped by the division.
std::wstring ReadUtf16(const std::wstring& path) {
  win::OwnedFile file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return L"";
  std::vector<wchar_t> text(4096, L'\0');
  DWORD read = 0;
  ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read,
           nullptr);
  return std::wstring(text.data(), read / sizeof(wchar_t));
}

// EnumWindows callback: counter points to an int, raised for each visible window of this process
// with the standard dialog class; returning TRUE keeps the enumeration going.
BOOL CALLBACK CountMessageBox(HWND window, LPARAM counter) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      std::wstring(name) == L"#32770") {
    ++*reinterpret_cast<int*>(counter);
  }
  return TRUE;
}

// Top-level message boxes of this process that are on the screen.
int MessageBoxesShown() {
  int count = 0;
  EnumWindows(&CountMessageBox, reinterpret_cast<LPARAM>(&count));
  return count;
}

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id in the folder name keeps concurrent runs of the tests apart.
    base_ = std::wstring(temp) + L"itembox-launch-" + std::to_wstring(GetCurrentProcessId());
    // Greek and Cyrillic letters: no place for them in code page 1252.
    folder_ = base_ + L"\\Men\u00fa \u03a9\u03bc\u03ad\u03b3\u03b1 \u0416";
    // The base folder may already exist, so only the inner folder's creation is checked, with an
    // existing folder accepted.
    CreateDirectoryW(base_.c_str(), nullptr);
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr) ||
                GetLastError() == ERROR_ALREADY_EXISTS);
    target_ = folder_ + L"\\arg_recorder.exe";
    ASSERT_TRUE(CopyFileW((itembox_test::ProgramFolder() + L"arg_recorder.exe").c_str(),
                          target_.c_str(), FALSE));
    record_ = base_ + L"\\record.txt";
    // Removing an old record makes Recorded wait for this launch's output only.
    DeleteFileW(record_.c_str());
    // Programs started from this process inherit the variable, which is how the recorder is
    // expected to learn where record_ is.
    SetEnvironmentVariableW(L"ITEMBOX_RECORD_TO", record_.c_str());
  }

  void TearDown() override {
    // The recorder may still be on its way out.
    WaitFor([&] { return DeleteFileW(target_.c_str()) || !Exists(target_); }, 5000);
    DeleteFileW(record_.c_str());
    RemoveDirectoryW(folder_.c_str());
    RemoveDirectoryW(base_.c_str());
  }

  std::optional<std::wstring> Recorded() {
    // The recorder always writes its own path; until the file can be read
    // with it (the rename that brings it may still hold the file), wait.
    std::wstring line;
    // The lambda stores each read in line; an empty read means nothing usable has arrived yet.
    if (!WaitFor([&] { return !(line = ReadUtf16(record_)).empty(); }, kStartTimeoutMs)) {
      return std::nullopt;
    }
    return line;
  }

  // What the recorder saw after its own path.
  ::testing::AssertionResult StartedWith(const std::wstring& parameters) {
    auto line = Recorded();
    if (!line) return ::testing::AssertionFailure() << "the recorder did not start";
    const std::wstring quoted = L"\"" + target_ + L"\"";
    // Example: parameters "-x" give the quoted target path, one space, then -x; empty parameters
    // give only the quoted path.
    const std::wstring expected = parameters.empty() ? quoted : quoted + L" " + parameters;
    if (*line != expected) {
      return ::testing::AssertionFailure() << "recorded " << testing::PrintToString(*line)
                                           << ", expected " << testing::PrintToString(expected);
    }
    // Deleted only on a match, so the next call waits for a fresh record from the next launch.
    DeleteFileW(record_.c_str());
    return ::testing::AssertionSuccess();
  }

  std::wstring base_;
  std::wstring folder_;
  std::wstring target_;
  std::wstring record_;
};

TEST_F(LaunchTest, EachButtonStartsItsTargetWithItsParameters) {
  auto box = XPC::Create(SharedHost(), kPlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetEXE1(target_);
  // Embedded quotes and letters outside the ANSI code page check that the parameters reach the
  // target unchanged.
  box->SetParam1(L"/S \"dos palabras\" \u00f1 \u0416");
  box->SetEXE2(target_);
  box->SetParam2(L"-x");
  Pump();

  SendMessageW(box->GoButton(), BM_CLICK, 0, 0);
  EXPECT_TRUE(StartedWith(L"/S \"dos palabras\" \u00f1 \u0416"));
  SendMessageW(box->SecButton(), BM_CLICK, 0, 0);
  EXPECT_TRUE(StartedWith(L"-x"));
  // With the parameters cleared, the recorder should see only its own quoted path.
  box->SetParam1(L"");
  SendMessageW(box->GoButton(), BM_CLICK, 0, 0);
  EXPECT_TRUE(StartedWith(L""));

  // Without the minimise flag, launching leaves the host shown and not minimised.
  EXPECT_TRUE(IsWindowVisible(SharedHost()));
  EXPECT_FALSE(IsIconic(SharedHost()));
}

TEST_F(LaunchTest, WithTheFlagASuccessfulStartMinimisesAndHidesTheOwner) {
  // A separate owner, so minimising and hiding it leaves the shared host alone.
  itembox_test::Host owner(400, 200, L"launcher");
  auto box = XPC::Create(owner.hwnd(), kPlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetEXE2(target_);
  box->SetMinimized2(true);
  Pump();
  SendMessageW(box->SecButton(), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsIconic(owner.hwnd()));
  EXPECT_FALSE(IsWindowVisible(owner.hwnd()));
  EXPECT_TRUE(StartedWith(L""));
}

TEST_F(LaunchTest, AMissingTargetChangesNothingAndSaysNothing) {
  auto box = XPC::Create(SharedHost(), kPlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetEXE1(folder_ + L"\\no-such-program.exe");
  box->SetMinimized1(true);
  Pump();
  SendMessageW(box->GoButton(), BM_CLICK, 0, 0);
  // Gives a message box up to 1 s to appear before checking that none did.
  WaitFor([] { return MessageBoxesShown() > 0; }, 1000);
  EXPECT_EQ(MessageBoxesShown(), 0);
  EXPECT_TRUE(IsWindowVisible(SharedHost()));
  EXPECT_FALSE(IsIconic(SharedHost()));
}

TEST_F(LaunchTest, TheCreatorsButtonsStartTheTargetsWithoutParameters) {
  auto box = XPContainer::Create(SharedHost(), kPlace, 96);
  ASSERT_TRUE(box);
  box->Show();
  box->SetEXE1(target_);
  box->SetEXE2(target_);
  Pump();
  SendMessageW(box->SecButton(), BM_CLICK, 0, 0);
  EXPECT_TRUE(StartedWith(L""));

  // A double-click on the image area draws the primary target's icon, then
  // starts it.
  const itembox::Rect image = box->ImageRect();
  SendMessageW(box->hwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(image.left + 4, image.top + 4));
  EXPECT_TRUE(StartedWith(L""));
  Pump();
  // A double-click also draws the primary target's icon, whose left half is green, into the image
  // area.
  EXPECT_EQ(itembox_test::PixelAt(box->hwnd(), image.left + 8, image.top + 8), RGB(0, 255, 0));
  EXPECT_TRUE(IsWindowVisible(SharedHost()));
}

}  // namespace
