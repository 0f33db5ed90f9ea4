// autorun.exe: the launcher's entry point.
#include <windows.h>

#include "launcher/win/main_window.h"
#include "launcher/win/start_up.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    return launcher::MainIcon(nullptr);
  } catch (...) {
    return 1;
  }
}
