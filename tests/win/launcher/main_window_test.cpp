/*
 * Tests the launcher's main window frmMain by giving it RecordingParts, which logs each call the
 * window makes and answers from a Script. MakeWindow builds each window from a Script, a log, an
 * optional record of panel places and an optional document. Tests call Create, Load and Show in
 * that order and pump the queue with PumpWaiting where the window finishes work later, such as
 * making its tray icon. The log's order shows the order in which Load calls the parts.
 */
#include "launcher/win/main_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/files.h"

namespace launcher {
namespace {

// Parts that record what the window asks of them and act like a small document.
struct Script {
  std::wstring window_name;  // what LoadConfig sets as the caption
  // LoadConfig passes it to SetTabStripBold; the font weight test reads the result back.
  bool tab_strip_bold = false;
  // LoadCategories adds each as a tab numbered from 1.
  std::vector<std::wstring> categories;
};

class RecordingParts : public frmMainParts {
 public:
  RecordingParts(Script script, std::vector<std::string>* log)
      : script_(std::move(script)), log_(log) {}
  // When set, MovePanel appends each place asked for, so a test can read the last one.
  std::vector<Place>* panel_places = nullptr;

  void CreateChildren(frmMain& window) override {
    // Logs whether the tab strip already has a window when children are made; the first test
    // expects it has not.
    log_->push_back(window.tab_strip().hwnd() ? "children after the tab strip" : "children");
  }
  void DpiChanged(frmMain& window) override {
    log_->push_back("dpi " + std::to_string(window.dpi()));
  }
  void LoadConfig(frmMain& window) override {
    log_->push_back("config");
    window.SetCaption(script_.window_name);
    window.SetTabStripBold(script_.tab_strip_bold);
  }
  void LoadCategories(frmMain& window) override {
    log_->push_back("categories");
    int number = 0;
    for (const auto& caption : script_.categories) window.tab_strip().AddTab(caption, ++number);
  }
  void TabChanged(frmMain&, int previous, int next) override {
    log_->push_back("tab " + std::to_string(previous) + "->" + std::to_string(next));
  }
  std::wstring DiskCaption() override {
    log_->push_back("disk caption");
    return L"Disco (Z:)";
  }
  void HideTemplateBox() override { log_->push_back("hide template"); }
  void MovePanel(const Place& place) override {
    if (panel_places) panel_places->push_back(place);
  }

 private:
  Script script_;
  std::vector<std::string>* log_;
};

// Formed once, for every test, from a fixed program path.
const LauncherPaths kPaths = FormLauncherPaths(L"Z:\\tmp\\AutoRun.exe");

// Runs what is waiting in this thread's queue, as the message loop would.
void PumpWaiting() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The notification area as a quiet stand-in: Wine's takes seconds to remove an icon.
BOOL WINAPI AcceptingShell(DWORD, NOTIFYICONDATAW*) { return TRUE; }

std::unique_ptr<frmMain> MakeWindow(Script script, std::vector<std::string>* log,
                                    std::vector<Place>* panel_places = nullptr,
                                    DocumentSource document = {}) {
  auto parts = std::make_unique<RecordingParts>(std::move(script), log);
  parts->panel_places = panel_places;
  // The window takes ownership of the parts, and AcceptingShell is called instead of the system's
  // notification area.
  return std::make_unique<frmMain>(kPaths, std::move(document), std::move(parts), &AcceptingShell);
}

TEST(frmMain, LoadStepRunsTheReadingStepsThenTheFinishingStepsAndTheTrayFollowsTheShowing) {
  std::vector<std::string> log;
  auto window = MakeWindow({L"", false, {L" Juegos "}}, &log);
  ASSERT_TRUE(window->Create());
  window->Load();
  // With an empty window name in the script, Load asks for the disk caption after the categories
  // and uses it as the caption.
  EXPECT_EQ(log, (std::vector<std::string>{"children", "config", "categories", "tab 0->0",
                                           "disk caption", "hide template"}));
  EXPECT_EQ(window->Caption(), L"Disco (Z:)");
  window->Show();
  // Show alone makes no tray icon; it appears only once the queue is pumped.
  EXPECT_EQ(window->systray(), nullptr);
  PumpWaiting();
  ASSERT_NE(window->systray(), nullptr);
  EXPECT_EQ(window->systray()->SysTrayToolTip(), L"Menú de Inicio");
  // Showing again makes no second tray icon.
  win::cSystray* tray = window->systray();
  window->Show();
  PumpWaiting();
  EXPECT_EQ(window->systray(), tray);
}

TEST(frmMain, DocumentsWindowNameAndTabStripBoldWin) {
  struct Case {
    Script script;
    std::wstring caption;
    LONG tab_weight;
  };
  // An empty window name falls back to the disk caption; the bold flag changes only the tab strip
  // font's weight.
  const Case cases[] = {
      {{L"Mi menú", true, {}}, L"Mi menú", FW_BOLD},
      {{L"Mi menú", false, {}}, L"Mi menú", FW_NORMAL},
      {{L"", false, {}}, L"Disco (Z:)", FW_NORMAL},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    auto window = MakeWindow(c.script, &log);
    ASSERT_TRUE(window->Create());
    window->Load();
    EXPECT_EQ(window->Caption(), c.caption);
    LOGFONTW font = {};
    // WM_GETFONT gives the font the strip uses, and its LOGFONT weight tells bold from normal.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window->tab_strip().hwnd(), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    EXPECT_EQ(font.lfWeight, c.tab_weight);
  }
}

TEST(frmMain, ShownItHasTheDrivesSmallIconAndThePanelOverTheTabStrip) {
  std::vector<std::string> log;
  std::vector<Place> panel_places;
  auto window = MakeWindow({}, &log, &panel_places);
  ASSERT_TRUE(window->Create());
  window->Load();
  // No small icon before showing; it arrives through the pumped queue after Show.
  EXPECT_EQ(SendMessageW(window->hwnd(), WM_GETICON, ICON_SMALL, 0), 0);
  window->Show();
  PumpWaiting();
  EXPECT_NE(SendMessageW(window->hwnd(), WM_GETICON, ICON_SMALL, 0), 0);
  ASSERT_FALSE(panel_places.empty());
  // The last place handed to MovePanel and the one PanelPlace reports must agree.
  EXPECT_EQ(panel_places.back(), (Place{10, 93, 731, 440}));
  EXPECT_EQ(window->PanelPlace(), (Place{10, 93, 731, 440}));
}

TEST(frmMain, TabClicksReachThePartsWithPreviousAndNewTab) {
  std::vector<std::string> log;
  auto window = MakeWindow({L"t", false, {L" Uno ", L" Dos ", L" Tres "}}, &log);
  ASSERT_TRUE(window->Create());
  window->Load();
  RECT r = {};
  HWND tabs = window->tab_strip().hwnd();
  ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)));
  // Centre of the third tab, index 2; a click there must report a change from tab 0 to 2.
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Sent rather than posted, so the tab control handles the click and notifies before the log is
  // checked.
  SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(tabs, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(log.back(), "tab 0->2");
}

TEST(frmMain, TrayMenuOffersRestaurarByDefaultAndSalir) {
  std::vector<std::string> log;
  auto window = MakeWindow({}, &log);
  ASSERT_TRUE(window->Create());
  HMENU menu = window->tray_menu();
  ASSERT_NE(menu, nullptr);
  // Three items: Restaurar, a separator and Salir.
  ASSERT_EQ(GetMenuItemCount(menu), 3);
  auto text = [&](int position) {
    wchar_t buffer[64] = {};
    GetMenuStringW(menu, position, buffer, 64, MF_BYPOSITION);
    return std::wstring(buffer);
  };
  EXPECT_EQ(text(0), L"Restaurar");
  EXPECT_EQ(GetMenuItemID(menu, 0), kMenuRestore);
  EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(text(2), L"Salir");
  EXPECT_EQ(GetMenuItemID(menu, 2), kMenuExit);
  // FALSE asks for the default item by command id, which must be Restaurar's.
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(kMenuRestore));
}

TEST(frmMain, ClosingReleasesTheTrayAndDeletesOnlyTheTemporaryCopy) {
  ui::ScratchFolder folder(L"unload");
  // The same steps for a copied document and for one read on the medium; only the copy may be
  // deleted on close.
  for (bool is_copy : {true, false}) {
    SCOPED_TRACE(is_copy ? "temporary copy" : "document on the medium");
    const std::wstring path = folder / L"AutoRun.xml";
    ASSERT_TRUE(ui::WriteFileBytes(path, "<AutoRun/>"));
    std::vector<std::string> log;
    auto window = MakeWindow({}, &log, nullptr, {path, is_copy});
    ASSERT_TRUE(window->Create());
    window->Load();
    window->Show();
    PumpWaiting();
    ASSERT_NE(window->systray(), nullptr);
    HWND tray = window->systray()->hwnd();
    SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
    // WM_CLOSE destroys the window, unlinking the object and taking the tray's window with it.
    EXPECT_EQ(window->hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(tray));
    EXPECT_EQ(ui::FileExists(path), !is_copy);
  }
}

}  // namespace
}  // namespace launcher
