// The scan of a file's raw version block for one of its named strings
// (`ReadVersionString` reads the block; this finds the value in it).
#pragma once

#include <string>
#include <string_view>

namespace creator {

// The name `key` selects: 0 "CompanyName", 1 "FileDescription", 2
// "InternalName", 3 "LegalCopyright", 4 "LegalTrademarks", 5
// "OriginalFileName", 6 "ProductName", 7 "ProductVersion", 8 "Comments",
// 9 "FileVersion"; any other key an empty name.
std::u16string_view VersionStringName(int key);

// The keys the creator reads.
inline constexpr int kFileDescription = 1;
inline constexpr int kInternalName = 2;
inline constexpr int kFileVersion = 9;

// The block's bytes are taken as UTF-16 text, without reading its structure:
// the first occurrence of the name (letter case ignored), then past the name's
// terminating NUL and one padding NUL if there is one, the text up to the next
// NUL. "" when the name is empty or missing.
std::u16string FindVersionString(std::string_view block, int key);

}  // namespace creator
