// Fonts given as a face and a size in points, the way designs name them.
#pragma once

#include <string>

#include "win32/handles.h"

namespace win {

// `hundredths_of_point`: 825 for 8.25 pt. The height follows the screen's
// dots per inch, as the design's point sizes do.
OwnedFont PointFont(const std::wstring& face, int hundredths_of_point, bool bold);

}  // namespace win
