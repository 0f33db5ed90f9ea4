// Dragging with the mouse, as the user does: real input through the system,
// which the window under the cursor receives.
#pragma once

#include <windows.h>

namespace ui {

// Presses the left button at `from` (screen pixels), moves in small steps to
// `to` and releases it there.
void DragMouse(POINT from, POINT to);

}  // namespace ui
