// Handing an item's target to the shell (the buttons of an item box).
#pragma once

#include <windows.h>

#include <string>

namespace itembox {

// Asks the shell for its default action on `target` with `parameters` (none
// when empty), owned by `owner`, shown normally. After a successful start, and
// when `minimise` is set, `owner` is minimised and then hidden. A failure
// changes nothing and shows nothing. Returns whether the start succeeded.
bool LaunchTarget(HWND owner, const std::wstring& target, const std::wstring& parameters,
                  bool minimise);

}  // namespace itembox
