// WriteMenuDocument in-process, on a test-owned wizard stand-in: where the
// file goes, what a failed write or a refused value leaves, and what a
// successful save does to the model and the wizard. The message boxes are
// answered from a thread of the test's own.
#include <gtest/gtest.h>

#include <optional>

#include "creator/texts.h"
#include "creator/win/input_box.h"
#include "creator/win/menu_writer.h"
#include "driver/driver.h"
#include "win32/magnetic_windows.h"

namespace {

using creator::Lists;

class Host : public creator::WizardHost {
 public:
  // The host window is visible and its Save button is a child of it, so the writer has a real
  // owner for its message boxes and a real button to work on.
  Host() {
    window_ = CreateWindowExW(0, L"STATIC", L"lists host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                              300, 200, nullptr, nullptr, nullptr, nullptr);
    save_ = CreateWindowExW(0, L"BUTTON", creator::texts::kSaveConfig, WS_CHILD | WS_VISIBLE, 10,
                            10, 100, 24, window_, nullptr, nullptr, nullptr);
  }
  // Destroying the host window also destroys the Save button, which is its child.
  ~Host() override { DestroyWindow(window_); }
  HWND Window() const override { return window_; }
  int Dpi() const override { return 96; }
  HWND SaveButton() const override { return save_; }
  void TurnToAutorunPage() override { ++turned; }
  win::MagneticWindows& Magnetic() override { return magnetic_; }

  // The number of calls to TurnToAutorunPage. A successful save leaves it at 1; a failed or
  // refused write leaves it at 0.
  int turned = 0;

 private:
  HWND window_ = nullptr;
  HWND save_ = nullptr;
  win::MagneticWindows magnetic_;
};

// Answers the message boxes this process shows, in order, with the buttons
// given, and keeps what they said.
class Answers {
 public:
  // Each answer waits up to ui::kWait for the next box and gives up at the first box that never
  // comes, so Seen can hold fewer entries than there are buttons. Before it looks for the next
  // box, it waits for the answered one to close, so that no box is answered twice.
  explicit Answers(std::vector<std::wstring> buttons)
      : done_([buttons] {
          std::vector<ui::MessageBoxInfo> seen;
          for (const std::wstring& button : buttons) {
            auto box = ui::WaitForMessageBox(GetCurrentProcessId(), ui::kWait);
            if (!box) break;
            seen.push_back(*box);
            ui::AnswerMessageBox(*box, button);
            ui::WaitForWindowGone(box->hwnd, ui::kWait);
          }
          return seen;
        }) {}
  std::vector<ui::MessageBoxInfo> Seen() { return done_.Get(); }

 private:
  ui::BackgroundValue<std::vector<ui::MessageBoxInfo>> done_;
};

// Builds a model with one category, "Juegos", and one item in it. The tests then read that item's
// count through store().Peek(0).
Lists OneItem(const std::wstring& title = L"Setup") {
  Lists lists;
  lists.AddCategory(L"Juegos");
  creator::clsItems item;
  item.Title = title;
  item.Installer = L"setup.exe";
  lists.AddItem(item);
  return lists;
}

// Fixed document settings, so that only the root folder and the lists differ from one test to the
// next.
creator::tDocConfig Config() {
  return {L"Mi CD",  L"8000000F", L"000000", L"",    L"808080",
          L"000000", L"C0C0C0",   L"C0C0C0", L"True"};
}

TEST(ListsWriter, AMissingRootDirectoryIsAnErrorAndChangesNothing) {
  ui::ScratchFolder folder(L"lists-writer-missing");
  Host host;
  Lists lists = OneItem();
  // The answering thread has to start before WriteMenuDocument, because the write's message box
  // blocks this thread until it is answered.
  Answers answers({L"OK"});
  EXPECT_FALSE(creator::WriteMenuDocument(folder / L"no\\such\\folder", Config(), lists, host));
  const auto seen = answers.Seen();
  ASSERT_EQ(seen.size(), 1u);
  // The number and description are Windows's (the folder is not there).
  EXPECT_EQ(seen[0].caption.rfind(L"Error: ", 0), 0u);
  // Skips the seven characters of "Error: " and reads the number after them. A positive number
  // means Windows gave an error code.
  EXPECT_GT(_wtoi(seen[0].caption.c_str() + 7), 0);
  EXPECT_FALSE(seen[0].text.empty());
  EXPECT_EQ(host.turned, 0);
  EXPECT_EQ(lists.store().Peek(0).Count(), 1);
}

TEST(ListsWriter, ARootEndingInASeparatorGetsASecondOneAndTheSaveEmptiesTheModel) {
  ui::ScratchFolder folder(L"lists-writer-root");
  Host host;
  Lists lists = OneItem();
  Answers answers({L"OK"});
  EXPECT_TRUE(creator::WriteMenuDocument(folder.path() + L"\\", Config(), lists, host));
  const auto seen = answers.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, L"Archivo de configuración guardado");
  EXPECT_EQ(seen[0].text,
            L"Se ha creado satisfactoriamente el Archivo de configuración XML en:\r\n\"" +
                folder.path() + L"\\\\AutoRun.xml\"");
  const auto written = ui::ReadFileBytes(folder / L"AutoRun.xml");
  ASSERT_TRUE(written.has_value());
  EXPECT_NE(written->find("<Name>Setup</Name>"), std::string::npos);
  EXPECT_EQ(host.turned, 1);
  // After a successful save, the first category's slot is released: its item count is 0 and its
  // caption is empty.
  EXPECT_EQ(lists.store().Peek(0).Count(), 0);  // every slot released
  EXPECT_EQ(lists.store().Peek(0).Caption, L"");
}

// A title the code page cannot hold: the document in UTF-8 after its mark,
// and the saved message says so.
TEST(ListsWriter, ATitleBeyondTheCodePageIsWrittenInUtf8AndTheMessageSaysSo) {
  ui::ScratchFolder folder(L"lists-writer-utf8");
  Host host;
  Lists lists = OneItem(L"\u0395\u03b3\u03ba\u03b1\u03c4\u03ac\u03c3\u03c4\u03b1\u03c3\u03b7");
  Answers answers({L"OK"});
  EXPECT_TRUE(creator::WriteMenuDocument(folder.path(), Config(), lists, host));
  const auto seen = answers.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, creator::texts::kMenuSavedStart + folder.path() + L"\\AutoRun.xml\"" +
                              creator::texts::kMenuSavedUtf8);
  const auto written = ui::ReadFileBytes(folder / L"AutoRun.xml");
  ASSERT_TRUE(written.has_value());
  // Checks that the file starts with the UTF-8 byte order mark EF BB BF, followed directly by the
  // XML declaration. An rfind at position 0 only matches a prefix.
  EXPECT_EQ(written->rfind("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n", 0), 0u);
  // The title's own characters, expected here as their UTF-8 bytes rather than as an escaped form.
  EXPECT_NE(written->find("<Name>\xCE\x95\xCE\xB3\xCE\xBA\xCE\xB1\xCF\x84\xCE\xAC\xCF\x83\xCF\x84"
                          "\xCE\xB1\xCF\x83\xCE\xB7</Name>"),
            std::string::npos);
  EXPECT_EQ(host.turned, 1);
}

TEST(ListsWriter, ARefusedValueWritesNothingAndKeepsTheModel) {
  ui::ScratchFolder folder(L"lists-writer-refused");
  Host host;
  // The '<' in the title makes the writer refuse the value. Its message names the field, the item
  // and the category. No file is written and the model keeps its item.
  Lists lists = OneItem(L"a < b");
  Answers answers({L"OK"});
  EXPECT_FALSE(creator::WriteMenuDocument(folder.path(), Config(), lists, host));
  const auto seen = answers.Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, creator::texts::kMenuUnwritableCaption);
  EXPECT_NE(seen[0].text.find(L"\"Titulo\" del Item \"a < b\" de la categoria \"Juegos\""),
            std::wstring::npos);
  EXPECT_FALSE(ui::FileExists(folder / L"AutoRun.xml"));
  EXPECT_EQ(host.turned, 0);
  EXPECT_EQ(lists.store().Peek(0).Count(), 1);
}

// The input box's Cancel button gives "" whatever was typed; OK gives the text.
TEST(ListsInputBox, CancelGivesNothingAndOkTheText) {
  Host host;
  // The first pass presses Cancel and the second presses OK. Each pass starts its own answering
  // thread before AskText, because AskText does not return until the box is closed. The thread
  // gives false if no box appears or if the prompt differs from the expected one.
  for (const bool ok : {false, true}) {
    ui::BackgroundValue<bool> typed([ok] {
      HWND box = ui::WaitForDialog(GetCurrentProcessId(), L"Agregar Categoria", ui::kWait);
      if (!box) return false;
      ui::SetEditText(GetDlgItem(box, creator::InputBox::kTextId), L"Juegos");
      const std::wstring prompt = ui::WindowText(GetDlgItem(box, creator::InputBox::kPromptId));
      ui::ClickButton(GetDlgItem(box, ok ? IDOK : IDCANCEL));
      return prompt == L"Especifique el Nombre de la categoria";
    });
    const std::wstring answer = creator::AskText(host.Window(), creator::texts::kAddCategoryPrompt,
                                                 creator::texts::kAddCategoryTitle);
    EXPECT_TRUE(typed.Get());
    EXPECT_EQ(answer, ok ? L"Juegos" : L"");
  }
}

}  // namespace
