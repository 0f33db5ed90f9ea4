// How the bytes of a text that came from a file are to be read: in the
// system's ANSI code page (what the creator writes when every character fits
// it) or as UTF-8. Portable code keeps such text as the bytes it holds and
// carries this beside them; the Windows side turns them into UTF-16 by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace document {

enum class TextEncoding { kAnsi, kUtf8 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// What made a menu document's encoding, in the order they are looked for.
enum class EncodingSign {
  kNone,           // none of the others: the ANSI code page
  kByteOrderMark,  // the file starts with UTF-8's byte-order mark
  kDeclaration,    // its XML declaration names UTF-8 as its encoding
  kUtf8Bytes,      // its bytes are UTF-8 and hold at least one multi-byte sequence
};

// A menu document's bytes as every reader of it takes them.
struct DocumentText {
  // What the parser reads: the file's bytes after a byte-order mark, so that
  // its lines and columns count from the first character an editor shows.
  std::string_view text;
  TextEncoding encoding = TextEncoding::kAnsi;
  EncodingSign sign = EncodingSign::kNone;
};

// The one decision of how a menu document is read, from its bytes alone. A
// document in the ANSI code page with accented letters is not valid UTF-8 in
// practice (an accented letter is a lone byte above 0x7F), so it reads as
// before.
DocumentText ReadDocumentText(std::string_view file_bytes);

// Where the first multi-byte UTF-8 sequence in `bytes` starts, if any: in a
// document read in the ANSI code page, a sign that part of it was saved as
// UTF-8.
std::optional<std::size_t> FindUtf8Sequence(std::string_view bytes);

// Where the first byte that is not part of well-formed UTF-8 is, if any.
std::optional<std::size_t> FindNonUtf8Byte(std::string_view bytes);

// The line and column of the text at `offset`, as an editor shows them: every
// line break counts (CR LF, LF or CR), also those inside texts, which the
// parser's own count passes over, and a character of UTF-8 is one column
// however many bytes it takes.
struct TextPlace {
  std::int64_t line = 1;
  std::int64_t column = 1;
};
TextPlace PlaceInText(std::string_view text, std::size_t offset, TextEncoding encoding);

}  // namespace document
