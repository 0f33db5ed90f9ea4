// The creator's frame driven from outside: start-up and the root directory,
// the wizard's steps with their header texts and buttons, its questions and
// keyboard, and the root directory dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config_support.h"
#include "creator/texts.h"
#include "creator/wizard_steps.h"
#include "driver/driver.h"

namespace {

namespace texts = creator::texts;

constexpr wchar_t kWizardClass[] = L"FablinoWizard";
constexpr wchar_t kHeaderClass[] = L"FablinoHeader";
constexpr wchar_t kPageClass[] = L"FablinoPage";
enum : int { kBtnOptions = 201, kBtnSave, kBtnBack, kBtnOK, kBtnSalir, kBtnCheck, kBtnTry };
// The Config dialog's text box.
constexpr int kRootTextBox = 101;

// A button's place and state as the wizard shows it.
struct Shown {
  RECT rect;
  bool visible;
  bool enabled;
};

RECT ButtonRect(int left, int width) {
  return {left, creator::kButtonTop, left + width, creator::kButtonTop + creator::kButtonHeight};
}

// A running creator, copied into a folder of its own, and its wizard.
class Creator {
 public:
  explicit Creator(const std::wstring& folder) : exe_(folder + L"\\Fablino.exe") {
    EXPECT_TRUE(CopyFileW(ui::WindowsPath(FABLINO_EXE).c_str(), exe_.c_str(), FALSE));
  }
  // Starts it and waits for the wizard to be shown.
  HWND Start(const std::wstring& started_as = L"") {
    process_ = ui::Process::Start(started_as.empty() ? exe_ : started_as);
    wizard_ =
        ui::WaitForWindow({kWizardClass, texts::kWizardCaption, process_.id(), true}, ui::kWait);
    return wizard_;
  }
  HWND wizard() const { return wizard_; }
  ui::Process& process() { return process_; }

  ui::Control Button(int id) const {
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.id == id && c.class_name == L"Button" && c.parent == wizard_) return c;
    }
    ADD_FAILURE() << "no button " << id;
    return {};
  }
  Shown ButtonShown(int id) const {
    const ui::Control c = Button(id);
    return {c.rect, c.visible, c.enabled};
  }
  // lblInfo and lblInfo2.
  std::vector<std::wstring> Header() const {
    std::vector<std::wstring> texts;
    HWND band = nullptr;
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (ui::ClassName(c.hwnd) == kHeaderClass) band = c.hwnd;
      if (band && c.parent == band && c.class_name == L"Static") texts.push_back(c.text);
    }
    return texts;
  }
  // The page whose panel shows; -1 when none or more than one do.
  int ShownPage() const {
    int page = -1, index = 0, shown = 0;
    for (const ui::Control& c : ui::ListControls(wizard_)) {
      if (c.class_name != kPageClass || c.parent != wizard_) continue;
      if (c.visible) {
        page = index;
        ++shown;
      }
      ++index;
    }
    return shown == 1 ? page : -1;
  }
  // Clicks a wizard button that opens no modal box, and returns once the
  // click has been handled.
  void Click(int id) {
    ui::PressButton(Button(id).hwnd);
    Settle();
  }
  bool WaitForPage(int page) const {
    return ui::WaitUntil([&] { return ShownPage() == page; }, ui::kWait);
  }
  // Waits until the creator is back in its message loop (what it was doing
  // then is done; something posted may still wait).
  void Settle() const { ui::Settle(wizard_); }

  // Opens the Config dialog with "Opciones" and gives it.
  HWND OpenConfig() {
    ui::ClickButton(Button(kBtnOptions).hwnd);
    return ui::WaitForWindow({L"#32770", texts::kConfigCaption, process_.id(), true}, ui::kWait);
  }
  // The root directory, as the Config dialog shows it; the dialog is cancelled.
  std::wstring RootDirectory() {
    HWND config = OpenConfig();
    if (!config) return L"<no Config dialog>";
    const std::wstring root = ui::WindowText(GetDlgItem(config, kRootTextBox));
    ui::CancelDialog(config);
    EXPECT_TRUE(ui::WaitForWindowGone(config, ui::kWait));
    return root;
  }

 private:
  std::wstring exe_;
  ui::Process process_;
  HWND wizard_ = nullptr;
};

HWND FocusOf(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void ExpectPage(Creator& creator, int page, const char* step) {
  SCOPED_TRACE(step);
  EXPECT_EQ(creator.ShownPage(), page);
  EXPECT_EQ(creator.Header(),
            (std::vector<std::wstring>{texts::kPageTitle[page], texts::kPageSubtitle[page]}));
}

// `expected.rect` is the button's place at 96 dpi; at another scale it shows
// grown by the scale.
void ExpectButton(Creator& creator, int id, const Shown& expected, const char* which) {
  SCOPED_TRACE(which);
  const Shown shown = creator.ButtonShown(id);
  std::string why;
  EXPECT_TRUE(ui::PlaceIsScaled(shown.rect, expected.rect, &why)) << why;
  EXPECT_EQ(shown.visible, expected.visible);
  EXPECT_EQ(shown.enabled, expected.enabled);
}

// "Comprobar" and "Probar", pictures of the gear's size right of it, on
// every page.
void ExpectCheckAndTry(Creator& creator, const char* step) {
  SCOPED_TRACE(step);
  ExpectButton(creator, kBtnCheck, {{35, 328, 58, 351}, true, true}, "Comprobar");
  ExpectButton(creator, kBtnTry, {{62, 328, 85, 351}, true, true}, "Probar");
  EXPECT_EQ(creator.Button(kBtnCheck).text, texts::kCheckButton);
  EXPECT_EQ(creator.Button(kBtnTry).text, texts::kTryButton);
  EXPECT_EQ(ui::ToolTipText(creator.Button(kBtnCheck).hwnd), texts::kCheckTip);
  EXPECT_EQ(ui::ToolTipText(creator.Button(kBtnTry).hwnd), texts::kTryTip);
  EXPECT_EQ(ui::ToolTipText(creator.Button(kBtnOptions).hwnd), texts::kOptionsTip);
}

// Page 3's field labels, each on the row the page has always put it on at
// 96 dpi: "Ejecutar:" and "Icono:", whose design places fall half a pixel
// off the grid, on the pixel above, level with their fields' bottom edges.
void ExpectFieldLabelsOfPage3(Creator& creator) {
  const struct {
    const wchar_t* text;
    int top;
  } labels[] = {{texts::kLabelLabel, 16}, {texts::kRunLabel, 47}, {texts::kIconLabel, 79}};
  for (const auto& label : labels) {
    SCOPED_TRACE(testing::Message() << "label at " << label.top);
    const auto found = ui::FindControl(creator.wizard(), L"Static", label.text);
    ASSERT_TRUE(found && found->visible);
    const RECT place = ui::RectIn(found->hwnd, found->parent);
    std::string why;
    EXPECT_TRUE(ui::PlaceIsScaled({0, place.top, 0, place.top}, {0, label.top, 0, label.top}, &why))
        << why;
  }
}

// Answers both empty-field questions of page 0 with `answer`, as far as they come.
void AnswerQuestion(Creator& creator, const wchar_t* caption, const wchar_t* text,
                    const wchar_t* answer) {
  const auto box = ui::WaitForMessageBox(creator.process().id(), ui::kWait);
  ASSERT_TRUE(box) << "no question";
  EXPECT_EQ(box->caption, caption);
  EXPECT_EQ(box->text, text);
  EXPECT_EQ(box->buttons, (std::vector<std::wstring>{L"Yes", L"No"}));
  ASSERT_TRUE(ui::AnswerMessageBox(*box, answer));
  ASSERT_TRUE(ui::WaitForWindowGone(box->hwnd, ui::kWait));
  creator.Settle();
}

TEST(CreatorFrame, PagesForwardAndBackWithHeadersAndButtons) {
  ui::ScratchFolder folder(L"creator-frame-pages");
  Creator creator(folder.path());
  ASSERT_TRUE(creator.Start());
  std::string why;
  EXPECT_TRUE(ui::PlaceIsScaled(ui::ClientRect(creator.wizard()), {0, 0, 495, 360}, &why)) << why;
  // Above the buttons: the creator's description and the version of the tree
  // (the header's separator has no caption).
  std::vector<std::wstring> captions;
  for (const ui::Control& c : ui::ListControls(creator.wizard())) {
    if (c.class_name == L"FablinoEtchedSeparator" && !c.text.empty()) captions.push_back(c.text);
  }
  EXPECT_EQ(captions,
            std::vector<std::wstring>{L"Fablino, creador de menús de AutoRun " TREE_VERSION});

  ExpectPage(creator, 0, "page 0");
  ExpectButton(creator, kBtnOptions, {{8, 328, 31, 351}, true, true}, "BtnOptions");
  ExpectButton(creator, kBtnSave, {ButtonRect(128, 83), false, false}, "BtnSave");
  ExpectButton(creator, kBtnBack, {ButtonRect(248, 75), true, false}, "BtnBack");
  ExpectButton(creator, kBtnOK, {ButtonRect(324, 75), true, true}, "btnOK");
  ExpectButton(creator, kBtnSalir, {ButtonRect(416, 75), true, true}, "BtnSalir");
  EXPECT_EQ(creator.Button(kBtnBack).text, texts::kBack);
  EXPECT_EQ(creator.Button(kBtnOK).text, texts::kNext);
  EXPECT_EQ(creator.Button(kBtnSalir).text, texts::kExit);
  ExpectCheckAndTry(creator, "page 0");

  // Page 0 is empty: both questions, both answered Yes.
  ui::ClickButton(creator.Button(kBtnOK).hwnd);
  AnswerQuestion(creator, texts::kNoTitleCaption, texts::kNoTitleText, L"Yes");
  AnswerQuestion(creator, texts::kNoWindowTextCaption, texts::kNoWindowTextText, L"Yes");
  ExpectPage(creator, 1, "page 1");
  ExpectButton(creator, kBtnBack, {ButtonRect(248, 75), true, true}, "BtnBack on 1");
  ExpectButton(creator, kBtnSave, {ButtonRect(128, 83), false, false}, "BtnSave on 1");
  ExpectCheckAndTry(creator, "page 1");

  creator.Click(kBtnOK);
  ExpectPage(creator, 2, "page 2");
  EXPECT_EQ(creator.Button(kBtnSave).text, texts::kSaveConfig);
  // Empty lists: nothing to save yet.
  ExpectButton(creator, kBtnSave, {ButtonRect(227, 96), true, false}, "Configuración");
  ExpectButton(creator, kBtnBack, {ButtonRect(151, 75), true, true}, "BtnBack on 2");
  ExpectButton(creator, kBtnOK, {ButtonRect(324, 75), true, true}, "btnOK on 2");
  ExpectCheckAndTry(creator, "page 2");

  creator.Click(kBtnOK);
  ExpectPage(creator, 3, "page 3");
  EXPECT_EQ(creator.Button(kBtnSave).text, texts::kSaveAutorun);
  // Neither a label nor a program yet.
  ExpectButton(creator, kBtnSave, {ButtonRect(331, 74), true, false}, "AutoRun");
  ExpectButton(creator, kBtnBack, {ButtonRect(255, 75), true, true}, "BtnBack on 3");
  ExpectButton(creator, kBtnOK, {ButtonRect(324, 75), false, false}, "btnOK on 3");
  ExpectCheckAndTry(creator, "page 3");
  ExpectFieldLabelsOfPage3(creator);

  creator.Click(kBtnBack);
  ExpectPage(creator, 2, "back to 2");
  EXPECT_EQ(creator.Button(kBtnSave).text, texts::kSaveConfig);
  ExpectButton(creator, kBtnSave, {ButtonRect(227, 96), true, false}, "Configuración again");
  ExpectButton(creator, kBtnBack, {ButtonRect(151, 75), true, true}, "BtnBack back on 2");
  ExpectButton(creator, kBtnOK, {ButtonRect(324, 75), true, true}, "btnOK back on 2");

  creator.Click(kBtnBack);
  ExpectPage(creator, 1, "back to 1");
  ExpectButton(creator, kBtnSave, {ButtonRect(227, 96), false, false}, "BtnSave hidden");
  ExpectButton(creator, kBtnBack, {ButtonRect(249, 75), true, true}, "BtnBack at 249");

  creator.Click(kBtnBack);
  ExpectPage(creator, 0, "back to 0");
  ExpectButton(creator, kBtnBack, {ButtonRect(249, 75), true, false}, "BtnBack disabled");

  // Salir ends the creator at once, without a question.
  creator.Click(kBtnSalir);
  EXPECT_TRUE(creator.process().WaitForExit(ui::kWait));
  EXPECT_FALSE(ui::FindMessageBox(creator.process().id()));
}

TEST(CreatorFrame, EmptyTitleAnsweredNoKeepsPageZero) {
  ui::ScratchFolder folder(L"creator-frame-no-title");
  Creator creator(folder.path());
  ASSERT_TRUE(creator.Start());
  ui::ClickButton(creator.Button(kBtnOK).hwnd);
  AnswerQuestion(creator, texts::kNoTitleCaption, texts::kNoTitleText, L"No");
  // No second question, and page 0 stays.
  EXPECT_FALSE(ui::WaitForMessageBox(creator.process().id(), ui::kShortWait));
  ExpectPage(creator, 0, "after No");
  ExpectButton(creator, kBtnBack, {ButtonRect(248, 75), true, false}, "BtnBack");
  // Back from the question, the button that asked has the focus again.
  EXPECT_EQ(FocusOf(creator.wizard()), creator.Button(kBtnOK).hwnd);

  // The close box ends it too, without a question.
  ui::PostClose(creator.wizard());
  EXPECT_TRUE(creator.process().WaitForExit(ui::kWait));
}

// Alt+N, Alt+A and Alt+S as the keyboard sends them to the control that has
// the focus: the creator's message loop gives them to the buttons.
void PressAlt(Creator& creator, wchar_t letter) {
  ui::PressAltKey(creator.Button(kBtnSalir).hwnd, letter);
}

TEST(CreatorFrame, MnemonicsWorkFromTheKeyboard) {
  ui::ScratchFolder folder(L"creator-frame-keys");
  Creator creator(folder.path());
  ASSERT_TRUE(creator.Start());
  PressAlt(creator, L'n');
  AnswerQuestion(creator, texts::kNoTitleCaption, texts::kNoTitleText, L"Yes");
  AnswerQuestion(creator, texts::kNoWindowTextCaption, texts::kNoWindowTextText, L"Yes");
  ExpectPage(creator, 1, "Alt+N");
  PressAlt(creator, L'a');
  EXPECT_TRUE(creator.WaitForPage(0));
  ExpectPage(creator, 0, "Alt+A");
  PressAlt(creator, L's');
  EXPECT_TRUE(creator.process().WaitForExit(ui::kWait));
}

TEST(CreatorFrame, TabWalksTheShownPageAndTheButtons) {
  ui::ScratchFolder folder(L"creator-frame-tab");
  Creator creator(folder.path());
  ASSERT_TRUE(creator.Start());
  std::vector<HWND> pages;
  for (const ui::Control& c : ui::ListControls(creator.wizard())) {
    if (c.class_name == kPageClass) pages.push_back(c.hwnd);
  }
  // Only the first page is made with the wizard; the others when it first
  // comes to them.
  ASSERT_EQ(pages.size(), 1u);
  const HWND first = FocusOf(creator.wizard());
  ASSERT_TRUE(IsChild(pages[0], first)) << "the first field of page 0 has the focus";

  // Round and round: every field of page 0 and every usable button, nothing
  // hidden or disabled, and back to the start.
  std::vector<HWND> visited;
  HWND focus = first;
  for (int step = 0; step < 40; ++step) {
    const HWND before = focus;
    ui::PressKey(before, VK_TAB);
    ui::WaitUntil(
        [&] {
          focus = FocusOf(creator.wizard());
          return focus && focus != before;
        },
        ui::kShortWait);
    if (focus == before || focus == first) break;
    visited.push_back(focus);
  }
  EXPECT_EQ(focus, first) << "Tab came back to the first field";
  bool in_page = false;
  for (HWND w : visited) {
    EXPECT_TRUE(IsWindowVisible(w) && IsWindowEnabled(w)) << ui::WindowText(w);
    in_page = in_page || IsChild(pages[0], w);
  }
  EXPECT_TRUE(in_page) << "more than one field of page 0";
  for (int id : {kBtnOptions, kBtnCheck, kBtnTry, kBtnOK, kBtnSalir}) {
    EXPECT_NE(std::find(visited.begin(), visited.end(), creator.Button(id).hwnd), visited.end())
        << "button " << id;
  }

  // A page made later takes its place right after the one before it, ahead
  // of the buttons: the keyboard still goes through its fields first.
  ui::ClickButton(creator.Button(kBtnOK).hwnd);
  AnswerQuestion(creator, texts::kNoTitleCaption, texts::kNoTitleText, L"Yes");
  AnswerQuestion(creator, texts::kNoWindowTextCaption, texts::kNoWindowTextText, L"Yes");
  ASSERT_TRUE(creator.WaitForPage(1));
  const HWND page1 = GetWindow(pages[0], GW_HWNDNEXT);
  EXPECT_EQ(ui::ClassName(page1), kPageClass);
  EXPECT_TRUE(IsWindowVisible(page1)) << "the page after page 0 is page 1";
}

TEST(CreatorFrame, ConfigDialogChangesTheRootDirectory) {
  ui::ScratchFolder folder(L"creator-frame-config");
  Creator creator(folder.path());
  ASSERT_TRUE(creator.Start());
  // A creator on a fixed disk asks nothing and takes its own folder.
  EXPECT_FALSE(ui::WaitForWindow({L"#32770", L"", creator.process().id(), true}, ui::kShortWait));
  EXPECT_EQ(creator.RootDirectory(), folder.path());

  HWND config = creator.OpenConfig();
  ASSERT_TRUE(config);
  config_test::ExpectConfigShown(config, folder.path());
  HWND text = GetDlgItem(config, kRootTextBox);
  HWND change = GetDlgItem(config, IDOK);
  // The folder button browses with its prompt; cancelled, the field stays.
  ui::ClickButton(GetDlgItem(config, creator::Config::kBtnSearch));
  HWND browser = ui::WaitForFolderBrowser(creator.process().id(), ui::kWait);
  ASSERT_TRUE(browser);
  EXPECT_TRUE(ui::FindControl(browser, L"Static", texts::kChooseFolder));
  ui::CancelDialog(browser);
  ASSERT_TRUE(ui::WaitForWindowGone(browser, ui::kWait));
  EXPECT_EQ(ui::WindowText(text), folder.path());
  // "Cambiar" only for a text that is not empty; blanks count.
  ui::SetEditText(text, L"");
  EXPECT_FALSE(IsWindowEnabled(change));
  ui::SetEditText(text, L" ");
  EXPECT_TRUE(IsWindowEnabled(change));
  ASSERT_TRUE(config_test::ChangeRoot(config, L"  C:\\Otra carpeta  "));
  EXPECT_EQ(creator.RootDirectory(), L"C:\\Otra carpeta") << "trimmed";

  // "Cancelar" changes nothing.
  config = creator.OpenConfig();
  ASSERT_TRUE(config);
  ui::SetEditText(GetDlgItem(config, kRootTextBox), L"D:\\");
  ui::ClickButton(GetDlgItem(config, IDCANCEL));
  ASSERT_TRUE(ui::WaitForWindowGone(config, ui::kWait));
  EXPECT_EQ(creator.RootDirectory(), L"C:\\Otra carpeta");
}

TEST(CreatorFrame, OnACdItAsksForTheRootAndCancellingKeepsItsFolder) {
  // tests/wine-prefix-setup.sh makes S: a CD-ROM drive over the folder "cdrom"
  // of drive R:, where the test can write.
  ASSERT_TRUE(ui::FileExists(L"R:\\")) << "drive R: is missing from the Wine prefix";
  ASSERT_EQ(GetDriveTypeW(L"S:\\"), static_cast<UINT>(DRIVE_CDROM))
      << "drive S: is not a CD-ROM drive in the Wine prefix";
  CreateDirectoryW(L"R:\\cdrom", nullptr);
  Creator creator(L"R:\\cdrom");
  ASSERT_TRUE(creator.Start(L"S:\\Fablino.exe"));

  // The folder chooser, owned by the wizard, with the start-up prompt.
  HWND chooser = nullptr;
  ASSERT_TRUE(ui::WaitUntil(
      [&] {
        for (HWND w : ui::FindTopWindows({L"#32770", L"", creator.process().id(), true})) {
          if (GetWindow(w, GW_OWNER) == creator.wizard()) chooser = w;
        }
        return chooser != nullptr;
      },
      ui::kWait));
  EXPECT_TRUE(IsWindowVisible(creator.wizard())) << "the wizard opens first";
  EXPECT_TRUE(ui::FindControl(chooser, L"Static", texts::kRootPrompt)) << "the prompt";
  ui::CancelDialog(chooser);
  ASSERT_TRUE(ui::WaitForWindowGone(chooser, ui::kWait));
  creator.Settle();
  EXPECT_EQ(creator.RootDirectory(), L"S:\\");
  DeleteFileW(L"R:\\cdrom\\Fablino.exe");
}

}  // namespace
