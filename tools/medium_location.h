// Where the medium and its menu document are, from the command line's MEDIUM
// (a folder, or the document itself) and the launcher's executable name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace check {

inline constexpr char kDefaultLauncherName[] = "AutoRun.exe";

struct MediumLocation {
  std::filesystem::path folder;
  // The document's name as the launcher forms it ("AutoRun.xml"), or the
  // name of the document given.
  std::string document_name;
  // The launcher's executable name ("AutoRun.exe"), and its base name, from
  // which it forms the document's name.
  std::string launcher_name;
  std::wstring base_name;
  // The document as given on the command line, when it was.
  std::optional<std::filesystem::path> given_document;
};

// `medium` and `launcher_name` are UTF-8. A folder holds the document under
// the launcher's name (default kDefaultLauncherName); a file is the document,
// and the launcher is then the one that reads it. A string is a reason the
// checker cannot run: no such folder or file, or a launcher name that is no
// file name (a launcher name with a file is one of those).
std::variant<MediumLocation, std::string> LocateMedium(
    const std::string& medium, const std::optional<std::string>& launcher_name);

}  // namespace check
