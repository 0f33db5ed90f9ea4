// The screen's resolution and the design unit of the windows' layouts.
#pragma once

namespace win {

// The screen's dots per inch: the system's, fixed for the life of a process,
// so read once. 96 when the screen does not say.
int ScreenDpi();

// Design twips to pixels at that resolution (15 twips a pixel at 96 dpi).
int TwipsToPixels(int twips);

}  // namespace win
