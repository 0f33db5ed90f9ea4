// A look at a window as a person sees it: SightProblems lists what is plainly
// wrong with its controls, one line per problem, each naming the control(s)
// by class, id and text. A UI test calls it for every window it opens, in
// every state a person meets, and expects nothing:
//
//   HWND dialog = ui::WaitForDialog(process.id(), L"Configuración", ui::kWait);
//   EXPECT_THAT(ui::SightProblems(dialog), testing::IsEmpty());
//   // a design that puts one control on another, content that scrolls:
//   EXPECT_THAT(ui::SightProblems(main, {{{kPicture, kCaption}}, {panel}}), testing::IsEmpty());
//
// It looks at the visible descendants of the window (a hidden control and
// everything in it are left out) and finds:
// - a control that does not lie wholly inside its parent's client area;
// - two sibling controls that overlap, unless one is a group box or a tab
//   control that holds the other wholly inside it, or the pair is listed in
//   SightOptions::may_overlap;
// - a text that does not fit its control: static labels (wrapped within
//   their width when their style wraps), push buttons within their frame,
//   check boxes and radio buttons beside their check mark, group box
//   captions within the box; for one-line edit boxes only that a line of
//   their font fits their height. Texts are measured in the program that
//   owns the control, with the control's own font: for another program a
//   small probe DLL of ours is loaded into it while it measures, and
//   unloaded after. Owner-drawn controls, icons and pictures are not
//   measured, nor are empty texts; a label that shortens its text with an
//   ellipsis by design is held only to the height of a line.
//
// What it does not see: anything drawn rather than made of controls (a
// picture, an owner-drawn control's contents, a list's items), controls of
// other classes beyond their place (list views, tab captions, combo boxes),
// a window covered by another or placed off the screen, a window's own place
// among the others, colours and contrast, and how a control looks once the
// user scrolls or types. It reads the window as it is when called: wait
// first for the state the test means to look at.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace ui {

struct SightOptions {
  // Pairs of control ids that the design puts one on the other (either order).
  std::vector<std::pair<int, int>> may_overlap;
  // Controls not checked at all (with their descendants), e.g. content that scrolls.
  std::vector<HWND> skip;
};

// What a person would see wrong in `window` (a top-level window, or any window
// holding controls): one line per problem, naming the control(s) by class, id
// and text. Empty when all is well. Throws std::runtime_error when the
// program that owns the controls cannot be measured in time.
std::vector<std::wstring> SightProblems(HWND window, const SightOptions& options = {});

}  // namespace ui
