/*
 * Turns the command line's MEDIUM and optional --exe into the folder to check, the launcher's name
 * and base name, and the document's name, or into a message saying why it cannot. A folder takes
 * the launcher's name and forms the document's name from it. A file is the document itself, and
 * its stem names the launcher.
 */
#include "tools/medium_location.h"

#include <system_error>

#include "launcher/start_up_paths.h"
#include "tools/disk_folder.h"
#include "tools/utf8.h"

namespace check {

namespace fs = std::filesystem;

namespace {

// The base name the launcher takes from its executable's name.
std::wstring BaseName(const std::string& launcher_name) {
  return launcher::FormLauncherPaths(L"X:\\" + Utf8ToWide(launcher_name)).base_name;
}

}  // namespace

std::variant<MediumLocation, std::string> LocateMedium(
    const std::string& medium, const std::optional<std::string>& launcher_name) {
  const fs::path given = PathFromUtf8(medium);
  std::error_code error;
  // The error_code form does not throw; a path that cannot be queried counts as not existing.
  const fs::file_status status = fs::status(given, error);
  if (medium.empty() || !fs::exists(status)) return "no such folder or document: " + medium;

  MediumLocation location;
  if (!fs::is_directory(status)) {
    if (launcher_name) {
      return "--exe goes with a folder; the launcher that reads " + medium +
             " bears the document's name";
    }
    location.folder = given.parent_path();
    // A bare file name has no parent: "Menu.xml" alone gives folder ".", document "Menu.xml" and
    // launcher "Menu.exe".
    if (location.folder.empty()) location.folder = ".";
    location.document_name = PathToUtf8(given.filename());
    location.base_name = Utf8ToWide(PathToUtf8(given.stem()));
    location.launcher_name = WideToUtf8(location.base_name) + ".exe";
    location.given_document = given;
    return location;
  }

  location.folder = given;
  location.launcher_name = launcher_name.value_or(kDefaultLauncherName);
  if (location.launcher_name.find_first_of("\\/") != std::string::npos) {
    return "--exe takes the launcher's file name, without a folder: " + location.launcher_name;
  }
  location.base_name = BaseName(location.launcher_name);
  if (location.base_name.empty()) return "no launcher name in --exe " + location.launcher_name;
  location.document_name = WideToUtf8(location.base_name) + ".xml";
  return location;
}

}  // namespace check
