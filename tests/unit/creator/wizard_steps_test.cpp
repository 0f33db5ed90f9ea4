#include "creator/wizard_steps.h"

#include <gtest/gtest.h>

#include "creator/texts.h"

namespace creator {
namespace {

// What the wizard shows after a step: the page, header and panel, then the
// save button's caption and (left, width, visible, enabled) of `BtnSave`,
// `BtnBack` and `btnOK`.
struct Shown {
  int page, header, panel;
  std::wstring save_caption;
  ButtonState save, back, next;
};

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

const std::wstring kConfig = texts::kSaveConfig;
const std::wstring kAutorun = texts::kSaveAutorun;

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
  s = StepBack(s, false);
  ExpectShown(
      s, {2, 2, 2, kConfig, {227, 96, true, false}, {151, 75, true, true}, {324, 75, true, true}},
      "3 -> 2 with empty lists");
  s = StepBack(s, true);
  ExpectShown(
      s, {1, 1, 1, kConfig, {227, 96, false, false}, {249, 75, true, true}, {324, 75, true, true}},
      "2 -> 1: BtnBack one pixel right of its design place");
  s = StepBack(s, true);
  ExpectShown(
      s, {0, 0, 0, kConfig, {227, 96, false, false}, {249, 75, true, false}, {324, 75, true, true}},
      "1 -> 0");
}

TEST(WizardSteps, SaveButtonFollowsReadinessAndLists) {
  WizardState on2 = StepForward(StepForward(WizardState{}, false), false);
  on2.save.enabled = false;
  EXPECT_TRUE(StepForward(on2, true).save.enabled) << "autorun page ready";
  const WizardState on3 = StepForward(on2, false);
  EXPECT_TRUE(StepBack(on3, true).save.enabled) << "both lists have entries";
  EXPECT_FALSE(StepBack(on3, false).save.enabled);
}

TEST(WizardSteps, TurnAfterTheMenuDocumentIsSaved) {
  WizardState on2 = StepForward(StepForward(WizardState{}, false), false);
  on2.save.enabled = true;
  const WizardState s = TurnToAutorun(on2);
  ExpectShown(
      s,
      {2, 2, 3, kAutorun, {327, 78, true, false}, {151, 75, false, false}, {324, 75, false, false}},
      "turned");
}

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

TEST(WizardSteps, SaveRoleByExactCaption) {
  EXPECT_EQ(RoleOf(texts::kSaveConfig), SaveRole::kMenuDocument);
  EXPECT_EQ(RoleOf(texts::kSaveAutorun), SaveRole::kAutorunInfo);
  EXPECT_EQ(RoleOf(L"autorun"), SaveRole::kNone);
  EXPECT_EQ(RoleOf(L""), SaveRole::kNone);
}

}  // namespace
}  // namespace creator
