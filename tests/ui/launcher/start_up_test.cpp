// The launcher's start-up as a user meets it: the document found or missing,
// its temporary copy, a second start, a launcher in a drive root.
#include "launcher/win/start_up.h"

#include <gtest/gtest.h>

#include "medium.h"

namespace {

using test::Medium;

// Each executable name gets its own scratch folder and launcher, and the expected text names the
// document after the executable's base name: for "Menu.exe" the message must mention "Menu.xml".
TEST(LauncherStartUp, MissingDocumentIsReportedUnderTheExecutablesOwnName) {
  for (const wchar_t* executable : {L"AutoRun.exe", L"Menu.exe"}) {
    SCOPED_TRACE(testing::Message() << executable);
    ui::ScratchFolder folder(L"missing-document");
    Medium medium(folder.path(), executable);
    ui::Process launcher = medium.Start();

    const auto box = ui::WaitForMessageBox(launcher.id(), ui::kWait);
    ASSERT_TRUE(box) << "no message";
    // The base name is picked by the first letter alone: 'A' gives "AutoRun", anything else
    // "Menu". This holds only for the two names in the loop.
    const std::wstring base = executable[0] == L'A' ? L"AutoRun" : L"Menu";
    EXPECT_EQ(box->caption, L"Menú de Inicio");
    EXPECT_EQ(box->text, L"No se ha encontrado el archivo de \"" + base +
                             L".xml\"\r\nel programa no puede seguir.");
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    // While the message shows, the launcher's process owns no main window, so the message comes
    // before any window is made.
    EXPECT_TRUE(ui::FindTopWindows({launcher::kMainWindowClass, L"", launcher.id()}).empty());

    // Answering OK must end the process, and afterwards no copy exists at the copy's path.
    ASSERT_TRUE(ui::AnswerMessageBox(*box, L"OK"));
    EXPECT_TRUE(launcher.WaitForExit(ui::kWait)) << "the launcher goes on after OK";
    EXPECT_FALSE(ui::FileExists(medium.copy()));
  }
}

TEST(LauncherStartUp, CopyLivesInTheTemporaryFolderWhileTheLauncherRuns) {
  // A read-only document, as every document on a CD is, must not leave a copy
  // that cannot be deleted.
  for (bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "read-only document" : "writable document");
    ui::ScratchFolder folder(L"copy");
    Medium medium(folder.path());
    medium.WriteDocument();
    if (read_only) SetFileAttributesW(medium.document().c_str(), FILE_ATTRIBUTE_READONLY);

    ui::Process launcher = medium.Start();
    HWND window = test::WaitForMainWindow(launcher);
    ASSERT_NE(window, nullptr);
    // While the launcher runs, its copy holds exactly the document's bytes.
    EXPECT_EQ(ui::ReadFileBytes(medium.copy()), test::kDocument);

    ASSERT_TRUE(test::CloseLauncher(launcher, window));
    EXPECT_FALSE(ui::FileExists(medium.copy()));
    EXPECT_EQ(ui::ReadFileBytes(medium.document()), test::kDocument);
  }
}

TEST(LauncherStartUp, ASecondStartRefreshesTheCopyAndEndsQuietly) {
  ui::ScratchFolder folder(L"second-start");
  Medium medium(folder.path());
  medium.WriteDocument();
  ui::Process first = medium.Start();
  HWND window = test::WaitForMainWindow(first);
  ASSERT_NE(window, nullptr);

  const std::string changed = test::kDocument + "\r\n";
  ASSERT_TRUE(ui::WriteFileBytes(medium.document(), changed));
  ui::Process second = medium.Start();
  bool message = false;
  // The poll records any message box of the second process while it lives. A box shown and gone
  // between two checks after it ends would otherwise go unseen.
  const bool ended = ui::WaitUntil(
      [&] {
        message = message || ui::FindMessageBox(second.id()).has_value();
        return !second.Running();
      },
      ui::kWait);
  ASSERT_TRUE(ended) << "the second launcher goes on";
  EXPECT_FALSE(message) << "the second launcher showed a message";
  // Among all processes, only the first launcher's window is found, so the second opened none of
  // its own.
  EXPECT_EQ(ui::FindTopWindows({launcher::kMainWindowClass, L"", 0, true}),
            std::vector<HWND>{window});
  EXPECT_EQ(ui::ReadFileBytes(medium.copy()), changed);

  // The copy outlives the second start and is removed only when the first launcher closes.
  ASSERT_TRUE(test::CloseLauncher(first, window));
  EXPECT_FALSE(ui::FileExists(medium.copy()));
}

TEST(LauncherStartUp, ALauncherInADriveRootFindsItsDocument) {
  // tests/wine-prefix-setup.sh maps R: to a folder of the build.
  ASSERT_TRUE(ui::FileExists(L"R:\\")) << "drive R: is missing from the Wine prefix";
  // The medium is a bare drive with no trailing backslash, so the launcher has to reach its
  // document from a drive root.
  Medium medium(L"R:");
  medium.WriteDocument();
  ui::Process launcher = medium.Start();
  HWND window = test::WaitForMainWindow(launcher);
  // On failure, the message says whether a message box came instead of the window.
  ASSERT_NE(window, nullptr) << "no window: "
                             << (ui::FindMessageBox(launcher.id()) ? "a message" : "");
  EXPECT_EQ(ui::ReadFileBytes(medium.copy()), test::kDocument);
  ASSERT_TRUE(test::CloseLauncher(launcher, window));
  EXPECT_FALSE(ui::FileExists(medium.copy()));
}

// Without a copy the launcher reads its document where it is, and never
// deletes it.
TEST(LauncherStartUp, WhenNoCopyCanBeMadeTheDocumentIsReadInPlaceAndKept) {
  ui::ScratchFolder folder(L"no-copy");
  Medium medium(folder.path());
  medium.WriteDocument();
  // The copy's path is taken once, before any case changes TEMP. Each case then checks what is, or
  // is not, at that path.
  const std::wstring earlier = medium.copy();

  struct Case {
    const char* why;
    std::optional<std::wstring> temp;  // nullopt: no TEMP at all
    bool lock_earlier_copy;
  };
  // Four ways a copy cannot be made: no TEMP variable, TEMP naming a folder that does not exist, a
  // file already at the copy's path that stays locked, and TEMP pointing at the medium's own
  // folder.
  const Case cases[] = {
      {"no TEMP", std::nullopt, false},
      {"TEMP missing", folder / L"missing", false},
      {"earlier copy locked", ui::TempFolder(), true},
      {"TEMP is the medium", folder.path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    HANDLE lock = INVALID_HANDLE_VALUE;
    if (c.lock_earlier_copy) {
      ASSERT_TRUE(ui::WriteFileBytes(earlier, "earlier copy"));
      lock = CreateFileW(earlier.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    }
    ui::StartOptions options;
    options.environment = {{L"TEMP", c.temp}};
    ui::Process launcher = medium.Start(options);
    std::vector<std::wstring> messages;
    HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
    ASSERT_NE(window, nullptr) << "the launcher did not open its window";
    EXPECT_TRUE(messages.empty()) << "the document is readable in place";
    ASSERT_TRUE(test::CloseLauncher(launcher, window));
    // In every case the document on the medium keeps its original bytes after the launcher closes.
    EXPECT_EQ(ui::ReadFileBytes(medium.document()), test::kDocument);
    if (lock != INVALID_HANDLE_VALUE) {
      CloseHandle(lock);
      // The locked file still holds the test's own bytes, so the launcher neither replaced nor
      // removed it.
      EXPECT_EQ(ui::ReadFileBytes(earlier), "earlier copy") << "not the launcher's to touch";
      medium.Forget(earlier);
    } else {
      // With no lock, nothing was left at the copy's path.
      EXPECT_FALSE(ui::FileExists(earlier));
    }
  }
}

TEST(LauncherStartUp, ADocumentThatCannotBeReadIsReportedNeverFatal) {
  // EXPECT_EQ on vectors compares order too, so these three reading messages must come exactly in
  // this order.
  const std::vector<std::wstring> reading_messages = {launcher::texts::kConfigError,
                                                      launcher::texts::kCategoriesError,
                                                      launcher::texts::kItemsError};
  for (bool folder_instead : {true, false}) {
    SCOPED_TRACE(folder_instead ? "a folder named like the document" : "a locked document");
    ui::ScratchFolder folder(L"unreadable");
    Medium medium(folder.path());
    HANDLE lock = INVALID_HANDLE_VALUE;
    if (folder_instead) {
      // A folder stands at the document's path, so the name exists but cannot be read as a file.
      ASSERT_TRUE(CreateDirectoryW(medium.document().c_str(), nullptr));
    } else {
      medium.WriteDocument();
      lock = CreateFileW(medium.document().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                         nullptr);
      ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    }
    ui::Process launcher = medium.Start();
    std::vector<std::wstring> messages;
    HWND window = test::WaitForMainWindowThroughMessages(launcher, &messages);
    ASSERT_NE(window, nullptr) << "the launcher ended or never opened its window";
    EXPECT_EQ(messages, reading_messages);
    // No copy is made from a document that could not be read.
    EXPECT_FALSE(ui::FileExists(medium.copy()));
    ASSERT_TRUE(test::CloseLauncher(launcher, window));
    // The lock is released only after the launcher has closed. The document must still exist,
    // whichever way it was made unreadable.
    if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
    EXPECT_TRUE(ui::FileExists(medium.document())) << "the document on the medium was deleted";
  }
}

}  // namespace
