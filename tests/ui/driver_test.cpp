// The driver against a program made for it: what other tests rely on when
// they drive the real programs.
#include "driver/driver.h"

#include <gtest/gtest.h>

namespace {

// Each test starts its own copy of this program.
const std::wstring kFixture = ui::WindowsPath(DRIVER_FIXTURE_EXE);

class Driver : public testing::Test {
 protected:
  void SetUp() override {
    fixture_ = ui::Process::Start(kFixture);
    // Matching on the fixture's process id keeps windows of other running copies from being picked
    // up. An ASSERT failing in SetUp ends the test before its body runs.
    window_ = ui::WaitForWindow({L"DriverFixture", L"", fixture_.id(), true}, ui::kWait);
    ASSERT_NE(window_, nullptr) << "the fixture's window did not come";
  }
  // The fixture reports what it received through its window title, so tests poll the title instead
  // of reading it once.
  bool TitleBecomes(const std::wstring& title) {
    return ui::WaitUntil([&] { return ui::WindowText(window_) == title; }, ui::kWait);
  }
  ui::Process fixture_;
  HWND window_ = nullptr;
};

TEST_F(Driver, ListsControlsWithClassTextPlaceAndState) {
  const auto controls = ui::ListControls(window_);
  const auto tabs = ui::FindControl(window_, L"SysTabControl32");
  ASSERT_TRUE(tabs);
  // These coordinates are in window_'s client area, because ListControls measures against the top
  // window it lists.
  EXPECT_EQ(tabs->rect.left, 10);
  EXPECT_EQ(tabs->rect.top, 10);
  EXPECT_EQ(tabs->rect.right - tabs->rect.left, 300);
  EXPECT_TRUE(tabs->visible);
  EXPECT_TRUE(tabs->enabled);
  const auto ask = ui::FindControl(window_, L"Button", L"Preguntar");
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->id, 3);
  // The button is a direct child of the main window, not of the tab control.
  EXPECT_EQ(ask->parent, window_);
  EXPECT_TRUE(ui::FindControl(window_, L"Button", L"Menú"));
  EXPECT_FALSE(ui::FindControl(window_, L"Button", L"Nada"));
  EXPECT_GE(controls.size(), 4u);
}

TEST_F(Driver, ReadsAndClicksTabsAndReadsListRowsOfAnotherProcess) {
  HWND tabs = ui::FindControl(window_, L"SysTabControl32")->hwnd;
  EXPECT_EQ(ui::TabCaptions(tabs), (std::vector<std::wstring>{L"Uno", L"Dos", L"Tres"}));
  EXPECT_EQ(ui::SelectedTab(tabs), 0);
  ASSERT_TRUE(ui::ClickTab(tabs, 2));
  EXPECT_TRUE(TitleBecomes(L"tab 2"));
  EXPECT_EQ(ui::SelectedTab(tabs), 2);
  // An index past the last tab is refused with false rather than sent.
  EXPECT_FALSE(ui::ClickTab(tabs, 7));

  HWND list = ui::FindControl(window_, L"SysListView32")->hwnd;
  EXPECT_EQ(ui::ListViewRows(list),
            (std::vector<std::vector<std::wstring>>{{L"Ratón", L"uno"}, {L"Teclado", L"dos"}}));
}

TEST_F(Driver, ReadsAndAnswersMessageBoxes) {
  // Each round opens a fresh box, answering No first and then Yes, so both outcomes reach the
  // fixture.
  for (const wchar_t* answer : {L"No", L"Yes"}) {
    ui::ClickButton(ui::FindControl(window_, L"Button", L"Preguntar")->hwnd);
    const auto box = ui::WaitForMessageBox(fixture_.id(), ui::kWait);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, L"Pregunta");
    EXPECT_EQ(box->text, L"¿Seguro?");
    EXPECT_EQ(box->buttons, (std::vector<std::wstring>{L"Yes", L"No"}));
    // A label that is not on the box is refused, and the box stays open for the real answer below.
    EXPECT_FALSE(ui::AnswerMessageBox(*box, L"Maybe"));
    ASSERT_TRUE(ui::AnswerMessageBox(*box, answer));
    EXPECT_TRUE(TitleBecomes(std::wstring(L"answer ") + (answer[0] == L'Y' ? L"yes" : L"no")));
  }
}

TEST_F(Driver, RefusesControlsAPersonCannotReachAndNamesThem) {
  // A missing control is recorded as a failure but returns nullptr, so the loop still checks the
  // other buttons.
  const auto control = [&](const wchar_t* class_name, const wchar_t* text) {
    const auto found = ui::FindControl(window_, class_name, text);
    EXPECT_TRUE(found) << "no control";
    return found ? found->hwnd : nullptr;
  };
  const struct {
    const wchar_t* text;
    const char* why;
  } buttons[] = {{L"Oculto", "it is not visible"},
                 {L"Apagado", "it is disabled"},
                 {L"Lejos", "it lies outside the client area"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.why);
    const HWND button = control(L"Button", b.text);
    try {
      ui::ClickButton(button);
      ADD_FAILURE() << "the click went through";
    } catch (const ui::Unreachable& e) {
      const std::string what = e.what();
      // The message must name the class, the id 3 and the quoted text. The wide text is narrowed
      // one wchar_t per char, which matches these ASCII labels.
      EXPECT_NE(what.find("Button 3 \"" + std::string(b.text, b.text + wcslen(b.text)) + "\""),
                std::string::npos)
          << what;
      EXPECT_NE(what.find(b.why), std::string::npos) << what;
    }
    // PressButton must apply the same checks as ClickButton.
    EXPECT_THROW(ui::PressButton(button), ui::Unreachable);
  }
  // Nothing happened: no question came.
  EXPECT_FALSE(ui::WaitForMessageBox(fixture_.id(), ui::kShortWait));

  // A read-only edit must refuse both ways of changing it, and its text is then checked to be
  // unchanged.
  const HWND read_only = control(L"Edit", L"Fijo");
  EXPECT_THROW(ui::SetEditText(read_only, L"otro"), ui::Unreachable);
  EXPECT_THROW(ui::TypeKeys(read_only, L"x"), ui::Unreachable);
  EXPECT_EQ(ui::WindowText(read_only), L"Fijo");
  // While a modal box is up its owner cannot be reached.
  ui::ClickButton(control(L"Button", L"Preguntar"));
  const auto box = ui::WaitForMessageBox(fixture_.id(), ui::kWait);
  ASSERT_TRUE(box);
  EXPECT_THROW(ui::ClickButton(control(L"Button", L"Menú")), ui::Unreachable);
  // Answering the box frees the owner again and ends the test in a known state.
  ASSERT_TRUE(ui::AnswerMessageBox(*box, L"No"));
  EXPECT_TRUE(TitleBecomes(L"answer no"));
}

TEST_F(Driver, PicksMenuEntriesSkippingSeparators) {
  // Index 2 leads to "menu 3", so the index counts only real entries and the separators are
  // skipped.
  for (int entry : {2, 0}) {
    ui::ClickButton(ui::FindControl(window_, L"Button", L"Menú")->hwnd);
    ASSERT_TRUE(ui::PickMenuEntry(fixture_.id(), entry, ui::kWait));
    EXPECT_TRUE(TitleBecomes(entry == 2 ? L"menu 3" : L"menu 1"));
  }
}

TEST(DriverProcess, EnvironmentChangesReachTheProgram) {
  struct Case {
    std::optional<std::wstring> value;
    const wchar_t* title;
  };
  // A nullopt value asks for the variable to be removed from the started program's environment,
  // which the fixture shows as "<unset>".
  const Case cases[] = {{L"C:\\otro", L"C:\\otro"}, {std::nullopt, L"<unset>"}};
  for (const Case& c : cases) {
    ui::StartOptions options;
    options.arguments = L"--show-env TEMP";
    options.environment = {{L"TEMP", c.value}};
    ui::Process fixture = ui::Process::Start(kFixture, options);
    HWND window = ui::WaitForWindow({L"DriverFixture", L"", fixture.id(), true}, ui::kWait);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui::WindowText(window), c.title);
  }
}

TEST(DriverProcess, AStartedProgramEndsWithItsObject) {
  HANDLE watcher = nullptr;
  {
    ui::Process fixture = ui::Process::Start(kFixture);
    ASSERT_TRUE(ui::WaitForWindow({L"DriverFixture", L"", fixture.id(), true}, ui::kWait));
    // A SYNCHRONIZE duplicate stays valid after the Process object closes its own handle, so the
    // program's end can still be observed.
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), fixture.handle(), GetCurrentProcess(),
                                &watcher, SYNCHRONIZE, FALSE, 0));
    // A 100 ms wait times out because the program is still running, and no exit code exists yet.
    EXPECT_FALSE(fixture.WaitForExit(ui::Timeout(100)));
    EXPECT_EQ(fixture.ExitCode(), std::nullopt);
  }
  // A zero-timeout wait that is already signalled shows the program ended when its object left
  // scope.
  EXPECT_EQ(WaitForSingleObject(watcher, 0), WAIT_OBJECT_0);
  CloseHandle(watcher);
  // Starting a path that does not exist throws instead of returning an empty Process.
  EXPECT_THROW(ui::Process::Start(L"Z:\\no\\such\\program.exe"), std::runtime_error);
}

}  // namespace
