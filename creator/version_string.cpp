/*
 * Finds one named string's value in a raw version block by treating its bytes as little-endian
 * UTF-16 text, without parsing the block's structure. VersionStringName turns the key into the
 * name to search for, and FindVersionString takes the first match of that name, ignoring case, and
 * returns the text that follows it.
 */
#include "creator/version_string.h"

#include <cstdint>
#include <vector>

namespace creator {

namespace {

// Only ASCII A–Z fold to lower case, so all other characters must match exactly.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

std::u16string_view VersionStringName(int key) {
  static constexpr std::u16string_view kNames[] = {
      u"CompanyName",     u"FileDescription",  u"InternalName", u"LegalCopyright",
      u"LegalTrademarks", u"OriginalFileName", u"ProductName",  u"ProductVersion",
      u"Comments",        u"FileVersion"};
  // An out-of-range key gives an empty view, and FindVersionString returns "" for it.
  if (key < 0 || key >= static_cast<int>(std::size(kNames))) return {};
  return kNames[key];
}

std::u16string FindVersionString(std::string_view block, int key) {
  const std::u16string_view name = VersionStringName(key);
  if (name.empty()) return {};
  // Little-endian characters, as the block stores them; an odd last byte is
  // not a character.
  std::vector<char16_t> text(block.size() / 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<std::uint8_t>(block[2 * i]) |
                                    static_cast<std::uint8_t>(block[2 * i + 1]) << 8);
  }
  // text.size() stands for "not found", since a real match always starts before the end.
  std::size_t match = text.size();
  for (std::size_t at = 0; at + name.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < name.size() && Lower(text[at + i]) == Lower(name[i])) ++i;
    if (i == name.size()) {
      match = at;
      break;
    }
  }
  if (match == text.size()) return {};
  std::size_t at = match;
  while (at < text.size() && text[at] != u'\0') ++at;
  ++at;                                             // past the name's terminator
  // For "Comments\0\0Hi\0", the terminator follows the name, this padding NUL is skipped, and the
  // value read is "Hi".
  if (at < text.size() && text[at] == u'\0') ++at;  // alignment padding
  std::u16string value;
  while (at < text.size() && text[at] != u'\0') value.push_back(text[at++]);
  return value;
}

}  // namespace creator
