/*
 * Tests the menu-entry dialog INFMnuItem by opening it modally on the test thread and driving it
 * from a callback that WhenShown runs once a box with the expected caption is up. ShowDialog
 * queues that callback before calling Show, because Show stays in the modal loop until the
 * callback presses a button or posts a key. Each test then checks the InfEntryResult: whether the
 * entry was accepted (Acepte), its kind (true for a file, false for a folder), the menu text and
 * the path.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "autorun_support.h"
#include "creator/texts.h"
#include "creator/win/inf_entry_dialog.h"
#include "creator/win/root_directory.h"
#include "driver/files.h"

namespace creator {
namespace {

using autorun_test::Press;
using autorun_test::Text;
using autorun_test::Titled;
using autorun_test::WhenShown;

// Add-mode input with empty text and path and kind true, so the box opens with the file kind shown
// (index 0) and OK disabled.
const InfEntryInput kAdd = {
    texts::kAddEntryCaption, texts::kEntryOk, texts::kEntryCancel, L"", L"", true};

// Edit-mode input filled from an existing entry; its caption differs from kAdd's, so the box is
// found by the edit caption.
InfEntryInput Edit(const std::wstring& text, const std::wstring& path, bool kind) {
  return {texts::kEditEntryCaption, texts::kEntryModify, texts::kEntryCancel, text, path, kind};
}

HWND Field(HWND box, int id) { return GetDlgItem(box, id); }
bool OkEnabled(HWND box) { return IsWindowEnabled(Field(box, INFMnuItem::kBtnOK)) != FALSE; }
// The kind combo's current index: 0 shows a file, 1 a folder, and -1 no selection.
int KindShown(HWND box) {
  return static_cast<int>(SendMessageW(Field(box, INFMnuItem::kCmbKind), CB_GETCURSEL, 0, 0));
}

// Shows the dialog; `drive` runs once it is up and must close it.
InfEntryResult ShowDialog(const InfEntryInput& input, std::function<void(HWND)> drive) {
  // Queued first because Show below blocks in its modal loop; the support timer keeps firing
  // inside that loop and runs `drive` once the box is up.
  WhenShown(Titled(input.caption), std::move(drive));
  INFMnuItem dialog(input);
  InfEntryResult result = dialog.Show(nullptr);
  // Fails if any queued wish, including one nested inside `drive`, never found its box.
  EXPECT_TRUE(autorun_test::AllServed());
  return result;
}

// OK follows both fields and counts a blank as text. With text "Léame" and no path it stays
// disabled, the path "   " enables it, and clearing the text disables it again.
TEST(InfEntryDialog, OkFollowsBothTextsAndBlanksCount) {
  const InfEntryResult result = ShowDialog(kAdd, [](HWND box) {
    EXPECT_EQ(Text(Field(box, INFMnuItem::kBtnOK)), L"Agregar");
    EXPECT_EQ(Text(Field(box, INFMnuItem::kBtnCancel)), L"Cancelar");
    // Without a system menu the box can be closed only by its buttons or keys.
    EXPECT_FALSE(GetWindowLongW(box, GWL_STYLE) & WS_SYSMENU) << "no close box";
    EXPECT_EQ(KindShown(box), 0);
    EXPECT_FALSE(OkEnabled(box));
    SetWindowTextW(Field(box, INFMnuItem::kTextBox), L"Léame");
    EXPECT_FALSE(OkEnabled(box));
    SetWindowTextW(Field(box, INFMnuItem::kComandtxt), L"   ");
    EXPECT_TRUE(OkEnabled(box));
    SetWindowTextW(Field(box, INFMnuItem::kTextBox), L"");
    EXPECT_FALSE(OkEnabled(box));
    SetWindowTextW(Field(box, INFMnuItem::kTextBox), L" ");
    // A path with blanks in spite of the advice.
    SetWindowTextW(Field(box, INFMnuItem::kComandtxt), L"Mis Documentos\\léame.txt");
    EXPECT_TRUE(OkEnabled(box));
    // Press posts the click, so the dialog handles it after `drive` returns.
    Press(box, IDOK);
  });
  EXPECT_TRUE(result.Acepte);
  EXPECT_TRUE(result.Kind);
  // The menu text comes back untrimmed, blank and all.
  EXPECT_EQ(result.menu_text, L" ");
  EXPECT_EQ(result.path, L"Mis Documentos\\léame.txt");
}

// A folder entry opens with index 1 in the combo and OK already enabled, since both fields are
// filled.
TEST(InfEntryDialog, EditingAFolderEntryKeepsItAFolderAndEnterAccepts) {
  const InfEntryResult result = ShowDialog(Edit(L"Extras", L"extras", false), [](HWND box) {
    EXPECT_EQ(Text(Field(box, INFMnuItem::kBtnOK)), L"Modificar");
    EXPECT_EQ(Text(Field(box, INFMnuItem::kTextBox)), L"Extras");
    EXPECT_EQ(KindShown(box), 1);
    EXPECT_TRUE(OkEnabled(box));
    SetFocus(Field(box, INFMnuItem::kComandtxt));
    // Enter typed in the path field must act as the default OK button.
    PostMessageW(Field(box, INFMnuItem::kComandtxt), WM_KEYDOWN, VK_RETURN, 0);
  });
  EXPECT_TRUE(result.Acepte);
  EXPECT_FALSE(result.Kind);
  EXPECT_EQ(result.menu_text, L"Extras");
  EXPECT_EQ(result.path, L"extras");
}

// With only the text filled, OK stays disabled, so Enter must leave the box open.
TEST(InfEntryDialog, EnterDoesNothingWhileOkIsDisabledAndEscCancels) {
  const InfEntryResult result = ShowDialog(kAdd, [](HWND box) {
    HWND text = Field(box, INFMnuItem::kTextBox);
    SetWindowTextW(text, L"Solo texto");
    SetFocus(text);
    PostMessageW(text, WM_KEYDOWN, VK_RETURN, 0);
    // Queued from inside the first action, so a later tick serves it after the Enter has been
    // handled. If Enter had closed the box, this wish would time out and the test would fail.
    WhenShown(Titled(texts::kAddEntryCaption), [](HWND still_up) {
      PostMessageW(Field(still_up, INFMnuItem::kTextBox), WM_KEYDOWN, VK_ESCAPE, 0);
    });
  });
  EXPECT_FALSE(result.Acepte);
}

// Clearing the combo's selection to -1 must not change the kind: both given values come back as
// they went in.
TEST(InfEntryDialog, KindIsKeptWhenTheBoxShowsNone) {
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given ? "file" : "folder");
    const InfEntryResult result = ShowDialog(Edit(L"a", L"b", given), [](HWND box) {
      SendMessageW(Field(box, INFMnuItem::kCmbKind), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      Press(box, IDOK);
    });
    EXPECT_TRUE(result.Acepte);
    EXPECT_EQ(result.Kind, given);
  }
}

// Cancel discards both the edited text and the switch to the folder kind.
TEST(InfEntryDialog, CancelAfterChangesGivesNothing) {
  const InfEntryResult result = ShowDialog(Edit(L"Uno", L"uno.txt", true), [](HWND box) {
    SetWindowTextW(Field(box, INFMnuItem::kTextBox), L"Otro");
    SendMessageW(Field(box, INFMnuItem::kCmbKind), CB_SETCURSEL, 1, 0);
    Press(box, IDCANCEL);
  });
  EXPECT_FALSE(result.Acepte);
}

// A scratch root with manual.txt and a fotos folder, so the file chooser's pick lies under the
// root.
TEST(InfEntryDialog, TheChoosersSetThePathAndTheKind) {
  ui::ScratchFolder root(L"inf-entry-root");
  ASSERT_TRUE(ui::WriteFileBytes(root / L"manual.txt", "manual"));
  CreateDirectoryW((root / L"fotos").c_str(), nullptr);
  RootDirectory() = root.path();

  std::wstring folder_path;
  const InfEntryResult result = ShowDialog(kAdd, [&](HWND box) {
    SetWindowTextW(Field(box, INFMnuItem::kTextBox), L"Manual");
    // A file under the root comes back relative, as a file.
    WhenShown(Titled(texts::kChooseFile),
              [&](HWND open) { autorun_test::ChooseFile(open, root / L"manual.txt"); });
    // BM_CLICK is sent, so it returns only after the file box has been served and closed. The
    // field then holds the path relative to the root, and the kind is file.
    SendMessageW(Field(box, INFMnuItem::kBtnSearchf), BM_CLICK, 0, 0);
    EXPECT_EQ(Text(Field(box, INFMnuItem::kComandtxt)), L"manual.txt");
    EXPECT_EQ(KindShown(box), 0);

    // The folder browser's first folder (the desktop), taken as it is.
    WhenShown(autorun_test::Holding(L"SysTreeView32"), [](HWND browse) { Press(browse, IDOK); });
    // The browser is found by its tree-view child, not its caption. Pressing OK accepts its
    // preselected folder, whose path is checked after the dialog closes.
    SendMessageW(Field(box, INFMnuItem::kBtnSearch), BM_CLICK, 0, 0);
    folder_path = Text(Field(box, INFMnuItem::kComandtxt));
    EXPECT_EQ(KindShown(box), 1);

    // Cancelling a chooser changes nothing.
    WhenShown(Titled(texts::kChooseFile), [](HWND open) { Press(open, IDCANCEL); });
    SendMessageW(Field(box, INFMnuItem::kBtnSearchf), BM_CLICK, 0, 0);
    EXPECT_EQ(Text(Field(box, INFMnuItem::kComandtxt)), folder_path);
    EXPECT_EQ(KindShown(box), 1);

    // A typed path changes no kind.
    SetWindowTextW(Field(box, INFMnuItem::kComandtxt), L"fotos\\foto.png");
    // Typing a file-like path leaves the kind at folder, so the result's Kind is false.
    EXPECT_EQ(KindShown(box), 1);
    Press(box, IDOK);
  });
  // Checked after the dialog has closed: the chosen folder must name an existing directory.
  EXPECT_NE(folder_path, L"");
  const DWORD attributes = GetFileAttributesW(folder_path.c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      << testing::PrintToString(folder_path);
  EXPECT_TRUE(result.Acepte);
  EXPECT_FALSE(result.Kind);
  EXPECT_EQ(result.path, L"fotos\\foto.png");
}

// The options box changes RootDirectory, trimmed of surrounding blanks, but leaves the path
// already entered untouched, even though it lies under the old root.
TEST(InfEntryDialog, OptionsChangeTheRootButNotThePathEntered) {
  RootDirectory() = L"C:\\antes";
  const InfEntryResult result = ShowDialog(Edit(L"Uno", L"C:\\antes\\uno.txt", true), [](HWND box) {
    WhenShown(Titled(texts::kConfigCaption), [](HWND config) {
      // The blanks around the new root show the trimming checked below.
      SetWindowTextW(GetDlgItem(config, 101), L"  C:\\despues ");
      Press(config, IDOK);
    });
    SendMessageW(Field(box, INFMnuItem::kBtnOptions), BM_CLICK, 0, 0);
    EXPECT_EQ(RootDirectory(), L"C:\\despues");
    EXPECT_EQ(Text(Field(box, INFMnuItem::kComandtxt)), L"C:\\antes\\uno.txt");
    Press(box, IDOK);
  });
  EXPECT_TRUE(result.Acepte);
  EXPECT_EQ(result.path, L"C:\\antes\\uno.txt");
}

}  // namespace
}  // namespace creator
