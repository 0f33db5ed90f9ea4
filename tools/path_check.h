// How an author's path or address in the menu document reads on the medium:
// plain text rules, no file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace check {

enum class PathShape {
  kOnMedium,          // relative, and stays inside the medium's folder
  kAbsolute,          // a drive ("C:..."), a root ("\...") or a network path ("\\server...")
  kLeavesMedium,      // ".." climbs above the medium's folder
  kControlCharacter,  // a TAB or line break: no file name holds one
};

struct MediumPath {
  PathShape shape = PathShape::kOnMedium;
  // kOnMedium: the names from the medium's folder down, with "." and ".."
  // resolved and empty names (doubled separators) dropped; none for the
  // folder itself.
  std::vector<std::string> names;
};

// `text` is relative to the launcher's folder; "\" and "/" both separate names.
MediumPath ReadMediumPath(std::string_view text);

// Whether `text` looks like an address or a network path to a person, in any
// letter case: a scheme ("http:", "mailto:"...; a single letter is a drive),
// "www." or "ftp.", or "\\" in front.
bool LooksLikeAddress(std::string_view text);

// Whether `text` names a picture by its extension, in any letter case (".png",
// ".JPEG", ".tif"...), so that an author expects it shown as one.
bool LooksLikeImageFile(std::string_view text);

}  // namespace check
