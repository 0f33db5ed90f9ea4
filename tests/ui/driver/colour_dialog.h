// Answering the system colour dialog as the author would: typing a colour
// into its Red, Green and Blue boxes, picking a custom colour, pressing OK or
// Cancel. Works on the dialog of any process (also of this one, from a
// thread of its own while the dialog runs).
#pragma once

#include <windows.h>

#include "driver/wait.h"

namespace ui {

// The colour dialog `process_id` has open (a "#32770" box with the Red box);
// nullptr when none opened within `timeout`.
HWND WaitForColourDialog(DWORD process_id, Timeout timeout);

// Types the channels of `colour` (0x00BBGGRR) into the Red, Green and Blue
// boxes, which makes it the dialog's colour. False when the boxes are missing.
bool TypeColour(HWND dialog, COLORREF colour);
// "Add to Custom Colors": the dialog's colour goes into the next custom box.
void AddCustomColour(HWND dialog);
// A click on custom colour box `index` (0 to 15, row by row), which makes its
// colour the dialog's colour. False when the boxes are missing.
bool ClickCustomColour(HWND dialog, int index);

// OK and Cancel, posted; true when the dialog has gone within `timeout`.
bool PressColourOk(HWND dialog, Timeout timeout);
bool PressColourCancel(HWND dialog, Timeout timeout);

}  // namespace ui
