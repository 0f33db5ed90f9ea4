// Text files as portable code keeps them: bytes and the encoding to read them
// in. A byte-order mark names the encoding (UTF-16 is turned into UTF-8, so
// that every line break, "=" and "[" stays the one byte it is in the ANSI
// code page); a file without one is in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

#include "document/text_encoding.h"

namespace document {

struct FileText {
  std::string bytes;  // without the byte-order mark
  TextEncoding encoding = TextEncoding::kAnsi;
};

// UTF-16 in either byte order and UTF-8, each with its byte-order mark, come
// back as UTF-8; a surrogate without its partner and a last odd byte become
// U+FFFD. Anything else comes back as it is, in the ANSI code page.
FileText FromByteOrderMark(std::string_view file);

}  // namespace document
