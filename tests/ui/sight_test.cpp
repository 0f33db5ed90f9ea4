// The sight check against a window made wrong on purpose
// (fixtures/sight_window.h), in a program of its own and in this one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>

#include "driver/driver.h"
#include "fixtures/sight_window.h"

namespace {

using testing::UnorderedElementsAreArray;

// The build gives the fixture's path as a macro, turned here into a Windows path.
const std::wstring kFixture = ui::WindowsPath(SIGHT_FIXTURE_EXE);

// These two problems have their own names because each option case below leaves one of them out.
const std::wstring kOverlap = L"Button 32 \"Uno\" and Button 33 \"Dos\" overlap";
const std::wstring kOutOfPanel = L"Button 26 \"Fuera\" sticks out of its parent Static 24 \"\"";
// Problems are given without their bracketed measures and are matched in any order.
const std::vector<std::wstring> kEveryProblem = {
    kOutOfPanel,
    L"Static 30 \"Etiqueta cortada\" does not show its whole text",
    // Long texts cut short, and on one line.
    L"Button 31 \"Un texto que no cabe en este botón tan estrecho, ni de lejos...\" does not "
    L"show its whole text",
    kOverlap,
    L"Static 34 \"Afuera\\r\\ndel todo\" sticks out of its parent SightFixture \"Vista\"",
    L"Button 35 \"Casilla con texto cortado\" does not show its whole text",
    L"Edit 36 \"\" is lower than a line of its font",
    L"Static 37 \"&&&&&&\" does not show its whole text",
    L"Button 14 \"Opciones\" and Button 39 \"A medias\" overlap",
};

// The problems without their measures (in brackets), which the dpi and the
// fonts change.
std::vector<std::wstring> Named(const std::vector<std::wstring>& problems) {
  // Each problem is cut at its last " [". When there is none, rfind gives npos and substr keeps
  // the whole text. For example, "A and B overlap [(1,2)-(3,4)]" becomes "A and B overlap".
  std::vector<std::wstring> named;
  for (const std::wstring& problem : problems)
    named.push_back(problem.substr(0, problem.rfind(L" [")));
  return named;
}

// Design units at 96 dpi are scaled to the display's dpi: at 144 dpi, 80 becomes 120.
int Scaled(int units) { return MulDiv(units, ui::DisplayDpi(), 96); }

// Every problem of the window, and what the options leave out.
void ExpectTheFixturesProblems(HWND window) {
  const std::vector<std::wstring> problems = ui::SightProblems(window);
  EXPECT_THAT(Named(problems), UnorderedElementsAreArray(kEveryProblem));
  // Where, in the window's pixels.
  const auto place = [](int x, int y, int width, int height) {
    return L"(" + std::to_wstring(Scaled(x)) + L"," + std::to_wstring(Scaled(y)) + L")-(" +
           std::to_wstring(Scaled(x) + Scaled(width)) + L"," +
           std::to_wstring(Scaled(y) + Scaled(height)) + L")";
  };
  EXPECT_THAT(problems, testing::Contains(kOverlap + L" [" + place(80, 270, 60, 25) + L" and " +
                                          place(120, 280, 60, 25) + L"]"));

  struct Case {
    const char* name;
    ui::SightOptions options;
    std::wstring left_out;
  };
  // Each option leaves out exactly one problem. The overlap pair is given second-first, and
  // skipping the panel also drops the problem of the button that sticks out of it.
  const Case cases[] = {
      {"a pair that may overlap, in either order",
       {{{sight_fixture::kOverlapSecond, sight_fixture::kOverlapFirst}}, {}},
       kOverlap},
      {"a control skipped with what it holds",
       {{}, {ui::ControlById(window, sight_fixture::kPanel)}},
       kOutOfPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::wstring> expected = kEveryProblem;
    // Exactly one entry is removed, so left_out must be one of kEveryProblem.
    expected.erase(std::find(expected.begin(), expected.end(), c.left_out));
    EXPECT_THAT(Named(ui::SightProblems(window, c.options)), UnorderedElementsAreArray(expected));
  }
}

// The module snapshot of the process is searched by name without case. If no snapshot can be
// taken, the result is false.
bool HasModule(DWORD process_id, const std::wstring& name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process_id);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32W module = {};
  module.dwSize = sizeof(module);
  bool found = false;
  // The loop stops at the first match or at the last module.
  for (BOOL more = Module32FirstW(snapshot, &module); more && !found;
       more = Module32NextW(snapshot, &module)) {
    found = _wcsicmp(module.szModule, name.c_str()) == 0;
  }
  CloseHandle(snapshot);
  return found;
}

TEST(Sight, FindsWhatIsWrongInAnotherProgramMeasuredWithItsFonts) {
  ui::Process fixture = ui::Process::Start(kFixture);
  HWND window = ui::WaitForWindow({sight_fixture::kClass, L"", fixture.id(), true}, ui::kWait);
  ASSERT_NE(window, nullptr) << "the fixture's window did not come";
  ExpectTheFixturesProblems(window);
  // The probe measured there and left: the program is as it was.
  EXPECT_TRUE(HasModule(fixture.id(), L"sight_fixture.exe"));
  EXPECT_FALSE(HasModule(fixture.id(), L"sight_probe.dll"));
  EXPECT_TRUE(fixture.Running());
}

TEST(Sight, FindsTheSameInAWindowOfThisProgram) {
  // The same window is built in this process, so the check must give the same problems without
  // crossing into another program.
  sight_fixture::Window window(GetModuleHandleW(nullptr), false);
  ExpectTheFixturesProblems(window.hwnd());
}

}  // namespace
