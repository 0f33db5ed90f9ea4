/*
 * Hands an item's target to the shell's default action. Whether the owner window is put away
 * afterwards is decided by HideOwnerAfterLaunch, from the shell's result and the caller's flag.
 */
#include "itembox/win/launch.h"

#include <shellapi.h>

#include <cstdint>

#include "itembox/rules.h"

namespace itembox {

bool LaunchTarget(HWND owner, const std::wstring& target, const std::wstring& parameters,
                  bool minimise) {
  // ShellExecuteW returns a value above 32 on success. It is widened to an integer so that both
  // the hide rule and the return test can compare it.
  const auto shell_value = reinterpret_cast<std::intptr_t>(
      ShellExecuteW(owner, nullptr, target.c_str(),
                    parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL));
  if (HideOwnerAfterLaunch(shell_value, minimise) && owner) {
    ShowWindow(owner, SW_MINIMIZE);
    ShowWindow(owner, SW_HIDE);
  }
  return shell_value > 32;
}

}  // namespace itembox
