// The icon Windows associates with a file, at the size it is drawn at.
#pragma once

#include <string>

#include "win32/handles.h"

namespace win {

// The system's large icon size at `dpi` (32 px at 96 dpi).
int LargeIconSize(int dpi);

// The file's own icon number `number`, or failing that the icon of the
// program that opens the file, in which case `path` and `number` become that
// program's; `size` pixels square, from the frame of that size where the
// icon's file has one. Empty when there is none. The caller destroys it right
// after drawing.
OwnedIcon AssociatedIcon(std::wstring& path, int& number, int size);
// The same for the file's first icon, the file's name kept.
OwnedIcon AssociatedIcon(const std::wstring& path, int size);

}  // namespace win
