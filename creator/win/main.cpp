// Fablino.exe: the creator's entry point.
#include <windows.h>

#include "creator/texts.h"
#include "creator/win/init_main.h"
#include "itembox/win/messages.h"

// Sets the caption that item-box messages use, then runs the creator. Any exception that escapes
// ends the program with exit code 1.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    itembox::SetMessageCaption(creator::texts::kAppTitle);
    return creator::InitMain();
  } catch (...) {
    return 1;
  }
}
