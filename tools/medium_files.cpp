#include "tools/medium_files.h"

#include <algorithm>
#include <system_error>

#include "tools/utf8.h"

namespace check {

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& utf8) {
#ifdef _WIN32
  return fs::path(Utf8ToWide(utf8));
#else
  return fs::path(utf8);
#endif
}

std::string PathToUtf8(const fs::path& path) {
#ifdef _WIN32
  return WideToUtf8(path.wstring());
#else
  return path.string();
#endif
}

const std::vector<std::string>& MediumFiles::Listing(const fs::path& folder) const {
  auto found = listings_.find(folder);
  if (found != listings_.end()) return found->second;
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(PathToUtf8(it->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return listings_.emplace(folder, std::move(names)).first->second;
}

FoundFile MediumFiles::Find(const std::vector<std::string>& names) const {
  FoundFile found;
  fs::path at = folder_;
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
        fs::path asked = folder_;
        for (const std::string& n : names) asked /= PathFromUtf8(n);
        std::error_code error;
        if (!fs::exists(asked, error)) return FoundFile{};
        found.kind = fs::is_directory(asked, error) ? FileKind::kFolder : FileKind::kFile;
        found.name_on_medium.clear();
        for (const std::string& n : names) {
          if (!found.name_on_medium.empty()) found.name_on_medium += '\\';
          found.name_on_medium += n;
        }
        found.case_differs = false;
        return found;
      }
      actual = *same;
      found.case_differs = true;
    }
    if (!found.name_on_medium.empty()) found.name_on_medium += '\\';
    found.name_on_medium += actual;
    at /= PathFromUtf8(actual);
  }
  std::error_code error;
  found.kind = fs::is_directory(at, error) ? FileKind::kFolder : FileKind::kFile;
  return found;
}

}  // namespace check
