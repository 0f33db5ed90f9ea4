// autorun.exe: the launcher's entry point.
#include <windows.h>

#include <memory>

#include "itembox/win/messages.h"
#include "launcher/texts.h"
#include "launcher/win/main_window.h"
#include "launcher/win/menu_builder.h"
#include "launcher/win/start_up.h"

// Any exception escaping start-up or the message loop ends the process with exit code 1 instead of
// terminating it.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    // Set before MainIcon runs, so the caption is in place for whatever it shows.
    itembox::SetMessageCaption(launcher::texts::kAppTitle);
    return launcher::MainIcon(std::make_unique<launcher::XMLFunctions>());
  } catch (...) {
    return 1;
  }
}
