// Fonts given as a face and a size in points, the way designs name them.
#pragma once

#include <string>

#include "win32/handles.h"

namespace win {

// `hundredths_of_point`: 825 for 8.25 pt; the height is the size's at `dpi`,
// the dpi of the window that shows the text.
OwnedFont PointFont(const std::wstring& face, int hundredths_of_point, bool bold, int dpi,
                    BYTE charset = DEFAULT_CHARSET);

}  // namespace win
