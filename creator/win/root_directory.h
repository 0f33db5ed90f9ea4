// RootDirectory: the one process-wide folder that stands for the medium's
// root. Both files are written there, the choosers open there, and its text
// is taken out of every path a chooser returns.
#pragma once

#include <string>

namespace creator {

std::wstring& RootDirectory();

}  // namespace creator
