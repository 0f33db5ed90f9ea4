// "Comprobar" and "Probar" driven from outside: the findings of a saved
// medium, as autorun-check gives them for the same folder; an item opened
// from its finding and mended; the launcher started on the root directory
// as Windows would start it, brought to the front the second time, and the
// message when there is no launcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/medium_findings.h"
#include "creator/win/findings_window.h"
#include "launcher/win/main_window.h"
#include "launcher/win/start_up.h"
#include "lists_support.h"

namespace {

using namespace lists_test;
using creator::FillText;
using creator::FindingsWindow;
using Rows = std::vector<std::vector<std::wstring>>;

enum : int { kBtnCheck = 206, kBtnTry };

// A menu document as the creator writes it, one category and its items.
std::string Document(const std::string& title, const std::string& items) {
  return "<?xml version=\"1.0\"?>\r\n<AutoRun>\r\n\t<Config>\r\n"
         "\t\t<Window Name=\"" +
         title +
         "\" BackColor=\"8000000F\" />\r\n"
         "\t\t<Text ForeColor=\"000000\">Elija un juego</Text>\r\n"
         "\t\t<ItemBox UpperColor=\"808080\" BottomColor=\"000000\" TextColor=\"C0C0C0\" "
         "BorderColor=\"C0C0C0\" />\r\n"
         "\t\t<TabStripBold>False</TabStripBold>\r\n\t</Config>\r\n"
         "\t<Tabs>\r\n\t\t<Category Caption=\"Juegos\">\r\n" +
         items + "\t\t</Category>\r\n\t</Tabs>\r\n</AutoRun>\r\n";
}

std::string Item(const std::string& name, const std::string& target, const std::string& image,
                 const std::string& keygen) {
  return "\t\t\t<Item>\r\n\t\t\t\t<Name>" + name +
         "</Name>\r\n\t\t\t\t<SetUpInstaller Param=\"\">" + target +
         "</SetUpInstaller>\r\n\t\t\t\t<Imagen>" + image +
         "</Imagen>\r\n\t\t\t\t<KeyGen Param=\"\">" + keygen +
         "</KeyGen>\r\n\t\t\t\t<description>Un juego</description>\r\n\t\t\t</Item>\r\n";
}

// A medium with a target that is not there, an absolute path and a picture
// that is not there; everything else it names is there.
void LayOutMedium(const ui::ScratchFolder& root) {
  ASSERT_TRUE(CreateDirectoryW((root / L"juegos").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((root / L"imagenes").c_str(), nullptr));
  ASSERT_TRUE(ui::WriteFileBytes(root / L"juegos\\marcianos.exe", "MZ"));
  ASSERT_TRUE(ui::WriteFileBytes(root / L"imagenes\\naves.png", "png"));
  ASSERT_TRUE(ui::WriteFileBytes(
      root / L"AutoRun.xml",
      Document("Juegos", Item("Naves", "juegos\\naves.exe", "imagenes\\naves.png", "") +
                             Item("Marcianos", "juegos\\marcianos.exe", "imagenes\\portada.png",
                                  "C:\\juegos\\clave.exe"))));
}

// The findings window, once "Comprobar" (or F7) opened it, and what it shows.
struct Findings {
  HWND window = nullptr;
  HWND List() const { return GetDlgItem(window, FindingsWindow::kList); }
  std::wstring Summary() const {
    return ui::WindowText(GetDlgItem(window, FindingsWindow::kSummary));
  }
  // The rows, once there are `count` of them (or the wait is over).
  Rows Shown(std::size_t count) const {
    Rows rows;
    ui::WaitUntil(
        [&] {
          rows = ui::ListViewRows(List());
          return rows.size() == count;
        },
        ui::kWait);
    return rows;
  }
  bool Close() const {
    ui::ClickButton(GetDlgItem(window, IDCANCEL));
    return ui::WaitForWindowGone(window, ui::kWait);
  }
};

Findings Check(Creator& c) {
  ui::ClickButton(c.WizardButton(kBtnCheck));
  return {ui::WaitForDialog(c.pid(), texts::kFindingsCaption, ui::kWait)};
}

// autorun-check's last line for the folder, run as an author would run it.
std::string AutorunCheckResult(const std::wstring& folder) {
  ui::ScratchFolder out(L"autorun-check-output");
  const std::wstring output = out / L"out.txt";
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return "cannot write " + std::string(output.begin(), output.end());
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = file;
  std::wstring command = L"\"" + ui::WindowsPath(AUTORUN_CHECK_EXE) + L"\" \"" + folder + L"\"";
  PROCESS_INFORMATION process = {};
  const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  CloseHandle(file);
  if (!started) return "autorun-check did not start";
  // A run that hangs is ended rather than left behind; its output then lacks
  // the result line, which the test reports.
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(ui::kWait.count())) !=
      WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const std::string text = ui::ReadFileBytes(output).value_or("");
  const std::size_t result = text.rfind("result: ");
  return result == std::string::npos ? text : text.substr(result, text.find('\n', result) - result);
}

TEST(CreatorMedium, CheckShowsWhatAutorunCheckFindsInTheSavedMedium) {
  ui::ScratchFolder root(L"medium-check");
  LayOutMedium(root);
  Creator c(root.path());
  ASSERT_TRUE(c.Start());

  Findings findings = Check(c);
  ASSERT_NE(findings.window, nullptr);
  EXPECT_EQ(findings.Shown(3), (Rows{{L"Problema", L"Juegos › Naves › botón primario",
                                      L"\"juegos\\naves.exe\" no está en el medio."},
                                     {L"Problema", L"Juegos › Marcianos › botón secundario",
                                      L"\"C:\\juegos\\clave.exe\" es una ruta absoluta."},
                                     {L"Problema", L"Juegos › Marcianos › imagen",
                                      L"\"imagenes\\portada.png\" no está en el medio."}}));
  EXPECT_EQ(findings.Summary(), FillText(texts::kFindingsSummary, {root.path(), L"3 problemas"}));
  // The selected finding, told whole.
  EXPECT_EQ(ui::WindowText(GetDlgItem(findings.window, FindingsWindow::kDetail)),
            L"Qué: \"juegos\\naves.exe\" no está en el medio.\r\nDónde: Categoría \"Juegos\", "
            L"elemento \"Naves\": Ruta de Archivo, Directorio o Url (Botón primario)\r\nPor qué "
            L"importa: " +
                std::wstring(texts::kWhyMissingTarget));
  EXPECT_EQ(ui::SightProblems(findings.window), std::vector<std::wstring>{});
  EXPECT_EQ(AutorunCheckResult(root.path()), "result: 0 messages, 3 problems");
  ASSERT_TRUE(findings.Close());

  // F7 from a field of page 0 once the wizard holds a change: the window
  // says that it shows the saved files.
  HWND title = ui::ControlById(c.wizard(), kWindowTitleBox);
  ui::SetEditText(title, L"Otro título");
  ui::PressKey(title, VK_F7);
  findings = {ui::WaitForDialog(c.pid(), texts::kFindingsCaption, ui::kWait)};
  ASSERT_NE(findings.window, nullptr);
  EXPECT_EQ(findings.Summary(), FillText(texts::kFindingsSummary, {root.path(), L"3 problemas"}) +
                                    texts::kFindingsUnsaved);
  EXPECT_EQ(findings.Shown(3).size(), 3u);
  ASSERT_TRUE(findings.Close());
}

TEST(CreatorMedium, AFindingOpensItsItemAndTheMendedMediumIsCheckedAgain) {
  ui::ScratchFolder root(L"medium-mend");
  LayOutMedium(root);
  Creator c(root.path());
  ASSERT_TRUE(c.Start());

  // The wizard holds nothing yet: the item comes from the saved menu.
  Findings findings = Check(c);
  ASSERT_EQ(findings.Shown(3).size(), 3u);
  ASSERT_TRUE(ui::DoubleClickListViewRow(findings.List(), 0));
  HWND form = c.WaitForForm(L"Editar Item \"Naves\"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui::WindowText(FormBox(form, 1)), L"juegos\\naves.exe");
  ui::SetEditText(FormBox(form, 1), L"juegos\\marcianos.exe");
  ASSERT_TRUE(c.CloseForm(form));
  EXPECT_EQ(
      ui::Eventually([&] { return findings.Summary(); },
                     FillText(texts::kFindingsSummary, {root.path(), L"3 problemas"}) +
                         texts::kFindingsUnsaved),
      FillText(texts::kFindingsSummary, {root.path(), L"3 problemas"}) + texts::kFindingsUnsaved);
  // Now the wizard holds the menu: the other item opens from its lists.
  ASSERT_TRUE(ui::DoubleClickListViewRow(findings.List(), 2));
  form = c.WaitForForm(L"Editar Item \"Marcianos\"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(ui::WindowText(FormBox(form, 5)), L"imagenes\\portada.png");
  ASSERT_TRUE(c.CloseForm(form, false));
  ASSERT_TRUE(findings.Close());

  // The mended menu saved from the lists: one finding fewer.
  ASSERT_TRUE(c.Next(1));
  ASSERT_TRUE(c.Next(2));
  EXPECT_EQ(c.Items(), (std::vector<std::wstring>{L"Naves", L"Marcianos"}));
  c.Press(kBtnSave);
  EXPECT_EQ(c.Answer(L"Yes").caption, texts::kReplaceCaption);
  EXPECT_EQ(c.Answer(L"OK").caption, texts::kMenuSavedCaption);
  findings = Check(c);
  EXPECT_EQ(findings.Shown(2), (Rows{{L"Problema", L"Juegos › Marcianos › botón secundario",
                                      L"\"C:\\juegos\\clave.exe\" es una ruta absoluta."},
                                     {L"Problema", L"Juegos › Marcianos › imagen",
                                      L"\"imagenes\\portada.png\" no está en el medio."}}));

  // After saving, the wizard's lists are empty and out of reach: the item
  // comes from the saved menu again, and the lists page is back, where the
  // menu is saved anew.
  ASSERT_TRUE(ui::DoubleClickListViewRow(findings.List(), 0));
  form = c.WaitForForm(L"Editar Item \"Marcianos\"");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(c.CloseForm(form, false));
  ASSERT_TRUE(findings.Close());
  EXPECT_TRUE(ui::WaitUntil([&] { return c.ShownPage() == 2; }, ui::kWait));
  EXPECT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), texts::kSaveConfig);
  EXPECT_EQ(ui::WhyUnreachable(c.WizardButton(kBtnSave)), L"");
}

// Page 3 without a label or a program: "AutoRun" disabled, and so it stays
// when the menu is taken from the saved file to open an item.
TEST(CreatorMedium, AnItemOpenedFromTheLastPageLeavesThatPageAsItWas) {
  ui::ScratchFolder root(L"medium-mend-page3");
  LayOutMedium(root);
  Creator c(root.path());
  ASSERT_TRUE(c.Start());
  ASSERT_TRUE(c.Next(1));
  ASSERT_TRUE(c.Next(2));
  ASSERT_TRUE(c.Next(3));
  ASSERT_FALSE(IsWindowEnabled(c.WizardButton(kBtnSave)));

  Findings findings = Check(c);
  ASSERT_EQ(findings.Shown(3).size(), 3u);
  ASSERT_TRUE(ui::DoubleClickListViewRow(findings.List(), 1));
  HWND form = c.WaitForForm(L"Editar Item \"Marcianos\"");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(c.CloseForm(form, false));
  ASSERT_TRUE(findings.Close());
  EXPECT_EQ(c.ShownPage(), 3);
  EXPECT_EQ(ui::WindowText(c.WizardButton(kBtnSave)), texts::kSaveAutorun);
  EXPECT_FALSE(IsWindowEnabled(c.WizardButton(kBtnSave))) << "nothing to write yet";
}

// The launcher started by "Probar", once its window shows; nullptr if none came.
HWND WaitForLauncher() {
  return ui::WaitForWindow({launcher::kMainWindowClass, L"", 0, true}, ui::kWait);
}

// Ends the launcher as its close box does, and waits until it is gone.
void CloseLauncher(HWND window) {
  ui::PostClose(window);
  EXPECT_TRUE(ui::WaitForWindowGone(window, ui::kWait));
  EXPECT_TRUE(
      ui::WaitUntil([] { return !FindWindowW(nullptr, launcher::kInstanceTag); }, ui::kWait));
}

TEST(CreatorMedium, TryStartsTheLauncherAsWindowsWouldAndBringsItBack) {
  const std::wstring launcher_exe = ui::WindowsPath(AUTORUN_EXE);
  const struct {
    const char* what;
    std::wstring launcher;  // where the launcher goes in the root directory
    std::string inf;        // AutoRun.inf, when there is one
    std::wstring title;     // the window title of the menu it reads
  } cases[] = {
      {"the launcher beside the creator, no AutoRun.inf", L"AutoRun.exe", "", L"Disco"},
      {"the launcher AutoRun.inf names", L"menu\\lanzador.exe",
       "[AutoRun]\r\nopen=menu\\lanzador.exe\r\n", L"Lanzador"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ui::ScratchFolder root(L"medium-try");
    ASSERT_TRUE(CreateDirectoryW((root / L"menu").c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(launcher_exe.c_str(), (root / k.launcher).c_str(), FALSE));
    const std::wstring document = (root / k.launcher).substr(0, (root / k.launcher).size() - 4);
    ASSERT_TRUE(ui::WriteFileBytes(
        document + L".xml",
        Document(std::string(k.title.begin(), k.title.end()), Item("Uno", "", "", ""))));
    if (!k.inf.empty()) {
      ASSERT_TRUE(ui::WriteFileBytes(root / L"AutoRun.inf", k.inf));
    }
    Creator c(root.path());
    ASSERT_TRUE(c.Start());

    ui::ClickButton(c.WizardButton(kBtnTry));
    HWND launcher = WaitForLauncher();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(ui::Eventually([&] { return ui::WindowText(launcher); }, k.title), k.title);
    const std::vector<std::wstring> tab = {L" Juegos "};
    EXPECT_EQ(ui::Eventually(
                  [&] {
                    for (const ui::Control& tabs : ui::ListControls(launcher)) {
                      if (tabs.parent == launcher && tabs.class_name == L"SysTabControl32") {
                        return ui::TabCaptions(tabs.hwnd);
                      }
                    }
                    return std::vector<std::wstring>{};
                  },
                  tab),
              tab);

    // F5 again, the launcher minimised: it comes back, and no other starts.
    ui::Minimize(launcher);
    ASSERT_TRUE(ui::WaitUntil([&] { return IsIconic(launcher) != FALSE; }, ui::kWait));
    ui::PressKey(ui::ControlById(c.wizard(), kWindowTitleBox), VK_F5);
    EXPECT_TRUE(
        ui::WaitUntil([&] { return !IsIconic(launcher) && IsWindowVisible(launcher); }, ui::kWait));
    EXPECT_FALSE(ui::WaitUntil(
        [] {
          return ui::FindTopWindows({launcher::kMainWindowClass, L"", 0, true}).size() > 1;
        },
        ui::kShortWait));
    CloseLauncher(launcher);
  }
}

TEST(CreatorMedium, TryCopiesTheLauncherBesideTheCreatorIntoTheRootWhenAsked) {
  ui::ScratchFolder own(L"medium-try-own");
  ASSERT_TRUE(
      CopyFileW(ui::WindowsPath(AUTORUN_EXE).c_str(), (own / L"AutoRun.exe").c_str(), FALSE));
  ui::ScratchFolder root(L"medium-try-root");
  ASSERT_TRUE(
      ui::WriteFileBytes(root / L"AutoRun.xml", Document("Copiado", Item("Uno", "", "", ""))));
  Creator c(own.path());
  ui::StartOptions opening;
  opening.arguments = L"\"" + root.path() + L"\"";
  ASSERT_TRUE(c.Start(opening));

  ui::ClickButton(c.WizardButton(kBtnTry));
  const ui::MessageBoxInfo asked = c.Answer(L"Yes");
  EXPECT_EQ(asked.caption, texts::kCopyLauncherCaption);
  EXPECT_EQ(asked.text, FillText(texts::kCopyLauncher, {own / L"AutoRun.exe", root.path()}));
  HWND launcher = WaitForLauncher();
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(ui::Eventually([&] { return ui::WindowText(launcher); }, L"Copiado"), L"Copiado");
  EXPECT_TRUE(ui::FileExists(root / L"AutoRun.exe"));
  CloseLauncher(launcher);
}

TEST(CreatorMedium, TryWithoutALauncherTellsWhereToPutOne) {
  ui::ScratchFolder root(L"medium-no-launcher");
  ASSERT_TRUE(ui::WriteFileBytes(root / L"AutoRun.xml", Document("Sin", Item("Uno", "", "", ""))));
  // AutoRun.inf names a program that is no launcher.
  ASSERT_TRUE(ui::WriteFileBytes(root / L"AutoRun.inf", "[AutoRun]\r\nopen=Fablino.exe\r\n"));
  Creator c(root.path());
  ASSERT_TRUE(c.Start());
  ui::ClickButton(c.WizardButton(kBtnTry));
  const ui::MessageBoxInfo told = c.Answer(L"OK");
  EXPECT_EQ(told.text, FillText(texts::kNoLauncher, {root.path(), root.path()}));
  EXPECT_FALSE(ui::WaitUntil([] { return FindWindowW(nullptr, launcher::kInstanceTag) != nullptr; },
                             ui::kShortWait))
      << "no launcher started";
}

}  // namespace
