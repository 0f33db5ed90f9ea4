/*
 * Decides how a menu document's bytes are to be read, and maps byte offsets back to editor
 * positions. ReadDocumentText tries three signs in turn: a UTF-8 byte-order mark, then an XML
 * declaration naming UTF-8, then valid UTF-8 holding a multi-byte character. The first sign that
 * matches wins; without one, the ANSI code page stands. Only the mark is cut from the text handed
 * to the parser. The two Find functions and PlaceInText step through bytes with NextUtf8 to spot
 * mixed encodings and to turn an offset into a line and column.
 */
#include "document/text_encoding.h"

#include "document/utf8.h"
#include "document/xml_node.h"

namespace document {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the declaration that may open `text` (after white space and
// comments, which the parser allows there) has encoding="UTF-8". Read more
// leniently than the parser reads it, since it only decides how the
// characters are shown: single quotes and blanks around "=" are taken.
bool DeclaresUtf8(std::string_view text) {
  std::size_t i = 0;
  auto skip_white = [&] {
    while (i < text.size() && IsWhite(text[i])) ++i;
  };
  for (;;) {
    skip_white();
    // Comments are skipped one after another; an unclosed comment ends the search with false.
    if (text.compare(i, 4, "<!--") != 0) break;
    const std::size_t end = text.find("-->", i + 4);
    if (end == std::string_view::npos) return false;
    i = end + 3;
  }
  if (text.compare(i, 2, "<?") != 0) return false;
  i += 2;
  auto read_name = [&] {
    const std::size_t start = i;
    while (i < text.size() && !IsWhite(text[i]) && text[i] != '=' && text[i] != '?' &&
           text[i] != '>' && text[i] != '"' && text[i] != '\'') {
      ++i;
    }
    return text.substr(start, i - start);
  };
  // "<?xml-stylesheet" reads as a single name here and fails, since read_name stops only at white
  // space, "=", "?", ">" or quotes.
  if (!SameNameIgnoringCase(read_name(), "xml")) return false;
  // Pseudo-attributes are read in turn until encoding appears; reaching "?>" gives an empty name,
  // so a declaration without encoding reads as not UTF-8.
  for (;;) {
    skip_white();
    const std::string_view name = read_name();
    if (name.empty()) return false;
    skip_white();
    if (i >= text.size() || text[i] != '=') return false;
    ++i;
    skip_white();
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const char quote = text[i++];
    const std::size_t end = text.find(quote, i);
    if (end == std::string_view::npos) return false;
    const std::string_view value = text.substr(i, end - i);
    i = end + 1;
    if (SameNameIgnoringCase(name, "encoding")) {
      // Any other named encoding gives false at once, without looking further.
      return SameNameIgnoringCase(value, "UTF-8") || SameNameIgnoringCase(value, "UTF8");
    }
  }
}

// Valid UTF-8 with at least one character beyond ASCII.
bool IsMultiByteUtf8(std::string_view text) {
  bool multi_byte = false;
  for (std::size_t i = 0; i < text.size();) {
    // ASCII bytes are stepped over directly, so text that is all ASCII gives false and stays in
    // the ANSI code page.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    if (NextUtf8(text, &i) == kNotUtf8) return false;
    multi_byte = true;
  }
  return multi_byte;
}

}  // namespace

DocumentText ReadDocumentText(std::string_view file_bytes) {
  DocumentText document;
  document.text = file_bytes;
  // Only this sign shortens the parser's view; the declaration and byte signs leave the text
  // whole.
  if (file_bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    document.text.remove_prefix(kUtf8ByteOrderMark.size());
    document.sign = EncodingSign::kByteOrderMark;
  } else if (DeclaresUtf8(file_bytes)) {
    document.sign = EncodingSign::kDeclaration;
  } else if (IsMultiByteUtf8(file_bytes)) {
    document.sign = EncodingSign::kUtf8Bytes;
  }
  if (document.sign != EncodingSign::kNone) document.encoding = TextEncoding::kUtf8;
  return document;
}

std::optional<std::size_t> FindUtf8Sequence(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t at = i;
    const char32_t code = NextUtf8(bytes, &i);
    // ASCII decodes successfully too, so the 0x80 test is what singles out a multi-byte sequence;
    // malformed bytes are stepped past.
    if (code != kNotUtf8 && code >= 0x80) return at;
  }
  return std::nullopt;
}

std::optional<std::size_t> FindNonUtf8Byte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t at = i;
    if (NextUtf8(bytes, &i) == kNotUtf8) return at;
  }
  return std::nullopt;
}

TextPlace PlaceInText(std::string_view text, std::size_t offset, TextEncoding encoding) {
  TextPlace place;
  // An offset past the end is clamped to the text's length.
  const std::size_t end = offset < text.size() ? offset : text.size();
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else if (encoding == TextEncoding::kAnsi ||
               (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++place.column;
    }
  }
  return place;
}

}  // namespace document
