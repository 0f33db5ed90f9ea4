// The one place where document text (bytes in the ANSI code page) and Windows
// text (UTF-16) meet.
#pragma once

#include <string>
#include <string_view>

namespace win {

// Bytes in the system's ANSI code page to UTF-16.
std::wstring AnsiToWide(std::string_view ansi);

// UTF-16 to the system's ANSI code page. Returns false, and leaves `out` with
// the best the code page can do, when some character has no place in it.
bool WideToAnsi(const std::wstring& wide, std::string* out);

}  // namespace win
