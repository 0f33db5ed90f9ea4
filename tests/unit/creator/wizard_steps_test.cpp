/*
 * Drives the wizard's state functions from a default WizardState and checks what each step shows.
 * The functions are StepForward, StepBack, TurnToAutorun and BackToListsAfterSave. After each step
 * the test checks the page, header, panel, save caption and three button states. Their bool
 * argument says whether the autorun page is ready, or whether the lists have entries, and it
 * decides whether the save button is enabled. RoleOf maps a caption to what saving does.
 * WizardFrameAt and ButtonAt scale the layout by dpi, and one test replays a run of steps at
 * several scales to keep the button row ordered, apart and inside the window.
 */
#include "creator/wizard_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "creator/texts.h"

namespace creator {

// Lets gtest print FramePlace values in failure messages; it is declared in namespace creator so
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const FramePlace& p) {
  return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

namespace {

// What the wizard shows after a step: the page, header and panel, then the
// save button's caption and (left, width, visible, enabled) of `BtnSave`,
// `BtnBack` and `btnOK`.
struct Shown {
  // Page, header and panel are checked separately because TurnToAutorun makes panel differ from
  // page.
  int page, header, panel;
  std::wstring save_caption;
  ButtonState save, back, next;
};

// Compares each field on its own under a trace naming the step, so a failure tells which step and
// which field went wrong.
void ExpectShown(const WizardState& s, const Shown& e, const char* step) {
  SCOPED_TRACE(step);
  EXPECT_EQ(s.page, e.page);
  EXPECT_EQ(s.header, e.header);
  EXPECT_EQ(s.panel, e.panel);
  EXPECT_EQ(s.save_caption, e.save_caption);
  EXPECT_EQ(s.save, e.save);
  EXPECT_EQ(s.back, e.back);
  EXPECT_EQ(s.next, e.next);
}

// The captions the save button takes on pages 2 and 3; RoleOf tells them apart by exact text.
const std::wstring kConfig = texts::kSaveConfig;
const std::wstring kAutorun = texts::kSaveAutorun;

// Walks from page 0 to 3 and back. The save button shows on pages 2 and 3, at 227 width 96 and
// then at 331 width 74, and BtnBack moves to stay left of it.
TEST(WizardSteps, ForwardThroughEveryPageAndBackAgain) {
  WizardState s;
  ExpectShown(
      s, {0, 0, 0, L"", {128, 83, false, false}, {248, 75, true, false}, {324, 75, true, true}},
      "start");
  s = StepBack(s, true);
  ExpectShown(
      s, {0, 0, 0, L"", {128, 83, false, false}, {248, 75, true, false}, {324, 75, true, true}},
      "back on page 0 does nothing");
  s = StepForward(s, true);
  ExpectShown(s,
              {1, 1, 1, L"", {128, 83, false, false}, {248, 75, true, true}, {324, 75, true, true}},
              "0 -> 1");
  s = StepForward(s, true);
  ExpectShown(
      s, {2, 2, 2, kConfig, {227, 96, true, false}, {151, 75, true, true}, {324, 75, true, true}},
      "1 -> 2: Configuracion left of btnOK, untouched enabled state");
  // Set by hand to show that stepping forward with false leaves the button disabled on page 3,
  // whatever it was before.
  s.save.enabled = true;  // the lists enabled it
  s = StepForward(s, false);
  ExpectShown(
      s,
      {3, 3, 3, kAutorun, {331, 74, true, false}, {255, 75, true, true}, {324, 75, false, false}},
      "2 -> 3 not ready");
  s = StepForward(s, true);
  ExpectShown(
      s,
      {3, 3, 3, kAutorun, {331, 74, true, false}, {255, 75, true, true}, {324, 75, false, false}},
      "forward on page 3 does nothing");
  // Going back with empty lists leaves Configuracion disabled on page 2.
  s = StepBack(s, false);
  ExpectShown(
      s, {2, 2, 2, kConfig, {227, 96, true, false}, {151, 75, true, true}, {324, 75, true, true}},
      "3 -> 2 with empty lists");
  // Page 1 keeps the page 2 caption and size but hides the save button; BtnBack returns to 249
  // rather than the 248 it started at.
  s = StepBack(s, true);
  ExpectShown(
      s, {1, 1, 1, kConfig, {227, 96, false, false}, {249, 75, true, true}, {324, 75, true, true}},
      "2 -> 1: BtnBack one pixel right of its design place");
  s = StepBack(s, true);
  ExpectShown(
      s, {0, 0, 0, kConfig, {227, 96, false, false}, {249, 75, true, false}, {324, 75, true, true}},
      "1 -> 0");
}

// Reached page 2 with false both times; ready on the step to page 3 enables saving, and going back
// to page 2 enables it only when the lists have entries.
TEST(WizardSteps, SaveButtonFollowsReadinessAndLists) {
  WizardState on2 = StepForward(StepForward(WizardState{}, false), false);
  on2.save.enabled = false;
  EXPECT_TRUE(StepForward(on2, true).save.enabled) << "autorun page ready";
  const WizardState on3 = StepForward(on2, false);
  EXPECT_TRUE(StepBack(on3, true).save.enabled) << "both lists have entries";
  EXPECT_FALSE(StepBack(on3, false).save.enabled);
}

// The turn keeps page and header at 2 but shows panel 3, puts the autorun caption at 327 width 78,
// and hides back and next.
TEST(WizardSteps, TurnAfterTheMenuDocumentIsSaved) {
  WizardState on2 = StepForward(StepForward(WizardState{}, false), false);
  on2.save.enabled = true;
  const WizardState s = TurnToAutorun(on2);
  ExpectShown(
      s,
      {2, 2, 3, kAutorun, {327, 78, true, false}, {151, 75, false, false}, {324, 75, false, false}},
      "turned");
}

// Only a turned state changes: it goes back to page 2's panel with back and next enabled, and save
// enabled as the bool says; any other state comes back as it was.
TEST(WizardSteps, BackToTheListsToMendASavedMediumOnlyFromTheTurn) {
  WizardState on2 = StepForward(StepForward(WizardState{}, false), false);
  on2.save.enabled = true;
  const WizardState s = BackToListsAfterSave(TurnToAutorun(on2), true);
  ExpectShown(
      s, {2, 2, 2, kConfig, {227, 96, true, true}, {151, 75, true, true}, {324, 75, true, true}},
      "page 2 as reached forward, Configuracion enabled");
  EXPECT_FALSE(BackToListsAfterSave(TurnToAutorun(on2), false).save.enabled);
  // Every other state stays as it is.
  for (const WizardState& other :
       {WizardState{}, StepForward(WizardState{}, false), on2, StepForward(on2, true)}) {
    const WizardState same = BackToListsAfterSave(other, true);
    ExpectShown(same,
                {other.page, other.header, other.panel, other.save_caption, other.save, other.back,
                 other.next},
                "not after a save");
  }
}

// Matching is exact: a lower-case caption or an empty one gives kNone.
TEST(WizardSteps, SaveRoleByExactCaption) {
  EXPECT_EQ(RoleOf(texts::kSaveConfig), SaveRole::kMenuDocument);
  EXPECT_EQ(RoleOf(texts::kSaveAutorun), SaveRole::kAutorunInfo);
  EXPECT_EQ(RoleOf(L"autorun"), SaveRole::kNone);
  EXPECT_EQ(RoleOf(L""), SaveRole::kNone);
}

// The frame at each common scale: the design's pixels grown by dpi / 96.
TEST(WizardFrame, EveryScaleHasItsOwnPixels) {
  // Each row is the 96 dpi design scaled and rounded to the nearest pixel, e.g. at 120 dpi the
  // width 495 × 1.25 = 618.75 becomes 619 and the header 58 × 1.25 = 72.5 becomes 73.
  const struct {
    int dpi;
    int client_width, client_height;
    FramePlace header, page, options, next;
  } cases[] = {
      {96, 495, 360, {0, 0, 495, 58}, {8, 64, 481, 233}, {8, 328, 23, 23}, {324, 328, 75, 23}},
      {120, 619, 450, {0, 0, 619, 73}, {10, 80, 601, 291}, {10, 410, 29, 29}, {405, 410, 94, 29}},
      {144, 743, 540, {0, 0, 743, 87}, {12, 96, 722, 350}, {12, 492, 35, 35}, {486, 492, 113, 35}},
      {192,
       990,
       720,
       {0, 0, 990, 116},
       {16, 128, 962, 466},
       {16, 656, 46, 46},
       {648, 656, 150, 46}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const WizardFrame frame = WizardFrameAt(c.dpi);
    EXPECT_EQ(frame.client_width, c.client_width);
    EXPECT_EQ(frame.client_height, c.client_height);
    EXPECT_EQ(frame.header, c.header);
    EXPECT_EQ(frame.page, c.page);
    EXPECT_EQ(frame.options, c.options);
    // "Comprobar" and "Probar" as large as the gear (within the pixel that
    // converting their edges may cost), right of it.
    for (const FramePlace& picture : {frame.check, frame.try_}) {
      EXPECT_NEAR(picture.width, c.options.width, 1);
      EXPECT_EQ(picture.height, c.options.height);
    }
    EXPECT_EQ(frame.check.top, c.options.top);
    // Strictly less, so a gap separates the gear, check and try_ rather than their edges touching.
    EXPECT_LT(c.options.left + c.options.width, frame.check.left);
    EXPECT_LT(frame.check.left + frame.check.width, frame.try_.left);
    // The default state's next button must land where btnOK's design place scales to.
    EXPECT_EQ(ButtonAt(WizardState{}.next, c.dpi), c.next);
  }
}

// Whatever the scale, after every step the row of buttons keeps its order
// without overlapping and stays inside the window, below the pages.
TEST(WizardFrame, TheButtonRowHoldsAtEveryScale) {
  // A sequence of reachable states, the turn and the return from it included, checked at 168 dpi
  // as well, a scale the table above does not cover.
  std::vector<WizardState> states = {WizardState{}};
  states.push_back(StepForward(states.back(), false));
  states.push_back(StepForward(states.back(), false));
  states.push_back(StepForward(states.back(), true));
  states.push_back(StepBack(states.back(), true));
  states.push_back(TurnToAutorun(states.back()));
  states.push_back(BackToListsAfterSave(states.back(), true));
  for (int dpi : {96, 120, 144, 168, 192}) {
    const WizardFrame frame = WizardFrameAt(dpi);
    for (const WizardState& s : states) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, page " << s.page);
      std::vector<FramePlace> row = {frame.options, frame.check, frame.try_};
      for (const ButtonState* b : {&s.back, &s.save, &s.next}) {
        // Hidden buttons take no place in the row.
        if (b->visible) row.push_back(ButtonAt(*b, dpi));
      }
      // The exit button is added in every state, at kExitLeft with kButtonWidth.
      row.push_back(ButtonAt({kExitLeft, kButtonWidth, true, true}, dpi));
      std::sort(row.begin(), row.end(),
                [](const FramePlace& a, const FramePlace& b) { return a.left < b.left; });
      // After sorting by left edge, each place must end at or before the next one begins.
      for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        EXPECT_LE(row[i].left + row[i].width, row[i + 1].left) << row[i] << " " << row[i + 1];
      }
      EXPECT_LE(row.back().left + row.back().width, frame.client_width);
      // The row's top is read from its leftmost place and must lie below the page area.
      EXPECT_GE(row.front().top, frame.page.top + frame.page.height);
      EXPECT_LE(row.front().top + row.front().height, frame.client_height);
    }
  }
}

}  // namespace
}  // namespace creator
