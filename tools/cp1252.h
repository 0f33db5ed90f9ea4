// Document bytes (Windows-1252) as UTF-8 or wide text, for tools that print
// documents.
#pragma once

#include <string>
#include <string_view>

namespace check {

// 0x80-0x9F map as Windows maps them; the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 code points of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);
std::wstring Cp1252ToWide(std::string_view bytes);

}  // namespace check
