// The icon Windows associates with a file.
#pragma once

#include <string>

#include "win32/handles.h"

namespace itembox {

// The file's own icon or that of the program that opens it; empty when there
// is none. The caller destroys it right after drawing.
win::OwnedIcon AssociatedIcon(const std::wstring& path);

}  // namespace itembox
