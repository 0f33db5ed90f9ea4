// Where the launcher finds its menu document and where it keeps its copy:
// plain text decisions, taken once at start-up.
#pragma once

#include <optional>
#include <string>

namespace launcher {

// The launcher's own place, formed from the full path of its executable.
struct LauncherPaths {
  // The executable's folder; ends in "\" only when it is a drive root ("D:\").
  std::wstring folder;
  // The executable's file name without its extension ("AutoRun" for AutoRun.exe).
  std::wstring base_name;
  // folder + "\" + base name + ".xml": a drive root gives a doubled separator,
  // which the file functions accept.
  std::wstring document_path;
  // The first three characters of the folder: the drive root ("D:\") for a
  // launcher anywhere on a lettered drive.
  std::wstring drive_root;
};

LauncherPaths FormLauncherPaths(const std::wstring& executable_path);

// A folder, "\" and a relative path, without looking at a separator already there.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& relative);

// Where the copy of the document goes: the temporary folder, "\", the base name
// and ".xml". nullopt when there is no usable temporary folder (no "TEMP" or an
// empty one); the document is then read where it is.
std::optional<std::wstring> FormCopyPath(const std::optional<std::wstring>& temp_folder,
                                         const std::wstring& base_name);

// The text shown when the document is missing, for example for "AutoRun":
// No se ha encontrado el archivo de "AutoRun.xml" CR LF el programa no puede seguir.
std::wstring MissingDocumentMessage(const std::wstring& base_name);

}  // namespace launcher
