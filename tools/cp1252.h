// Document bytes as UTF-8 or wide text, for tools that print documents: the
// ANSI code page taken as Windows-1252, or UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "document/text_encoding.h"

namespace check {

// 0x80-0x9F map as Windows maps them; the five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 code points of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);
std::wstring Cp1252ToWide(std::string_view bytes);

// Text of a document read in `encoding`; bytes of a UTF-8 document that are
// not UTF-8 become U+FFFD, so the result is always well-formed.
std::string DocumentToUtf8(std::string_view bytes, document::TextEncoding encoding);
std::wstring DocumentToWide(std::string_view bytes, document::TextEncoding encoding);

}  // namespace check
