// The screen's twips per pixel (1440 / dots per inch: 15 at 96), the scale
// the panel and the usage bar convert their twips with.
#pragma once

namespace launcher {

int ScreenTwipsPerPixelX();
int ScreenTwipsPerPixelY();

}  // namespace launcher
