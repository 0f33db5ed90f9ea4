// A window of a system class whose look depends only on its size, the theme
// and the system colours (an empty tab control used as a background) can be
// told to keep what it paints as a picture and to show that picture on every
// later repaint. Themed drawing of a large control is slow (under Wine a
// window-sized tab pane takes tens of milliseconds), and such a background is
// repainted whenever anything in front of it moves.
#pragma once

#include <windows.h>

namespace win {

// From now on `window` paints once per size, theme and colour scheme, and only
// the part of it that lies inside its parent's client area (a background
// laid past its parent's edges hides its own edges that way). False when the
// window cannot be subclassed; it then paints as before.
bool KeepLookAsPicture(HWND window);

}  // namespace win
