// The one place where text from files (bytes in the ANSI code page or in
// UTF-8) and Windows text (UTF-16) meet.
#pragma once

#include <string>
#include <string_view>

#include "document/text_encoding.h"

namespace win {

// Bytes in the system's ANSI code page to UTF-16.
std::wstring AnsiToWide(std::string_view ansi);

// Bytes in `encoding` to UTF-16; bytes that are not UTF-8 where UTF-8 is
// named become U+FFFD.
std::wstring ToWide(std::string_view bytes, document::TextEncoding encoding);

// UTF-16 to the system's ANSI code page. Returns false, and leaves `out` with
// the best the code page can do, when some character has no place in it.
bool WideToAnsi(const std::wstring& wide, std::string* out);

}  // namespace win
