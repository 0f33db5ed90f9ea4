/*
 * Looks up paths one name at a time, matching each against its folder's listing exactly or else by
 * folded case, and descends into the folder as the medium spells it. Each listing comes from the
 * MediumFolder once and stays cached, sorted, for later lookups. When a name is in no listing, the
 * system's own resolution of the whole path decides.
 */
#include "tools/medium_files.h"

#include <algorithm>

#include "tools/utf8.h"

namespace check {

const std::vector<std::string>& MediumFiles::Listing(const std::vector<std::string>& folder) const {
  auto found = listings_.find(folder);
  if (found != listings_.end()) return found->second;
  std::vector<std::string> names = folder_.List(folder);
  std::sort(names.begin(), names.end());
  // std::map keeps the returned reference valid through later insertions.
  return listings_.emplace(folder, std::move(names)).first->second;
}

FoundFile MediumFiles::Find(const std::vector<std::string>& names) const {
  FoundFile found;
  std::vector<std::string> at;
  for (const std::string& name : names) {
    const std::vector<std::string>& listing = Listing(at);
    std::string actual;
    if (std::binary_search(listing.begin(), listing.end(), name)) {
      actual = name;
    } else {
      const std::string folded = FoldCase(name);
      auto same = std::find_if(listing.begin(), listing.end(),
                               [&](const std::string& n) { return FoldCase(n) == folded; });
      if (same == listing.end()) {
        // Names the system resolves without listing them, such as short
        // names on Windows.
        const FileKind kind = folder_.Resolve(names);
        if (kind == FileKind::kMissing) return FoundFile{};
        found.kind = kind;
        found.name_on_medium.clear();
        for (const std::string& n : names) {
          if (!found.name_on_medium.empty()) found.name_on_medium += '\\';
          found.name_on_medium += n;
        }
        found.case_differs = false;
        return found;
      }
      // Asking for "Docs", "readme.txt" where the medium has "DOCS\ReadMe.txt" gives that
      // spelling, with case_differs set.
      actual = *same;
      found.case_differs = true;
    }
    if (!found.name_on_medium.empty()) found.name_on_medium += '\\';
    found.name_on_medium += actual;
    at.push_back(actual);
  }
  // A name that matched but does not resolve to a folder counts as a file.
  found.kind = folder_.Resolve(at) == FileKind::kFolder ? FileKind::kFolder : FileKind::kFile;
  return found;
}

}  // namespace check
