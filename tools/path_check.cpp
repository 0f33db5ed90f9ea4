/*
 * Reads an author's path as text alone. Control characters, absolute forms and climbs above the
 * medium's folder are sorted out first, and anything else becomes a list of names with "." and
 * ".." resolved. The other two tests judge by prefix or by extension, ignoring ASCII letter case,
 * whether an author means an address or a picture.
 */
#include "tools/path_check.h"

#include <algorithm>

namespace check {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// "name:" at the start, with a name of two or more characters as URI schemes
// have them.
bool HasScheme(std::string_view text) {
  // A scheme needs two or more characters, so a drive letter is none: "http:x" stops on ':' at
  // index 4 and passes, while "C:x" stops at 1 and fails.
  if (text.empty() || !IsAsciiLetter(text[0])) return false;
  std::size_t i = 1;
  while (i < text.size() && (IsAsciiLetter(text[i]) || (text[i] >= '0' && text[i] <= '9') ||
                             text[i] == '+' || text[i] == '-' || text[i] == '.')) {
    ++i;
  }
  return i >= 2 && i < text.size() && text[i] == ':';
}

}  // namespace

MediumPath ReadMediumPath(std::string_view text) {
  MediumPath path;
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    path.shape = PathShape::kControlCharacter;
    return path;
  }
  if ((!text.empty() && IsSeparator(text[0])) ||
      (text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':')) {
    path.shape = PathShape::kAbsolute;
    return path;
  }
  std::size_t start = 0;
  // The "<=" also takes the name after the last separator, which is empty for "a/" or for empty
  // text and is dropped; so "" gives no names, the folder itself.
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view name = text.substr(start, end - start);
    // In "a/../../b" the first ".." pops "a" and the second finds no name to pop, so the path
    // leaves the medium.
    if (name == "..") {
      if (path.names.empty()) {
        path.shape = PathShape::kLeavesMedium;
        path.names.clear();
        return path;
      }
      path.names.pop_back();
    } else if (!name.empty() && name != ".") {
      path.names.emplace_back(name);
    }
    start = end + 1;
  }
  return path;
}

bool LooksLikeAddress(std::string_view text) {
  const std::string lower = AsciiLower(text.substr(0, 8));
  return HasScheme(text) || StartsWith(lower, "www.") || StartsWith(lower, "ftp.") ||
         StartsWith(text, "\\\\") || StartsWith(text, "//");
}

bool LooksLikeImageFile(std::string_view text) {
  const std::size_t dot = text.find_last_of('.');
  if (dot == std::string_view::npos) return false;
  const std::string extension = AsciiLower(text.substr(dot + 1));
  for (std::string_view image :
       {"png", "gif", "jpg", "jpeg", "jpe", "jfif", "bmp", "dib", "ico", "tif", "tiff", "webp"}) {
    if (extension == image) return true;
  }
  return false;
}

}  // namespace check
