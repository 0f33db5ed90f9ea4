// The whole check of a medium, the one autorun-check prints and the creator
// shows: its menu document as the launcher reads it, and its "AutoRun.inf" as
// Windows reads it. Portable: the files come through a MediumFolder.
#pragma once

#include <string>
#include <variant>

#include "tools/medium_files.h"
#include "tools/medium_report.h"

namespace check {

struct MediumToCheck {
  const MediumFolder* folder = nullptr;
  // The launcher's executable name ("AutoRun.exe") and its base name.
  std::string launcher_name;
  std::wstring base_name;
  // The document the launcher reads beside itself ("AutoRun.xml"), looked up
  // in any letter case.
  std::string document_name;
};

// The report of the medium; its document_path is the document's name on the
// medium, or the name the launcher looks for. A string is the name on the
// medium of a file that is there but cannot be read.
std::variant<MediumReport, std::string> CheckMedium(const MediumToCheck& medium);

}  // namespace check
