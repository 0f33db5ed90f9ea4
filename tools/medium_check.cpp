#include "tools/medium_check.h"

#include "tools/inf_check.h"
#include "tools/medium_files.h"

namespace check {

std::variant<MediumReport, std::string> CheckMedium(const MediumLocation& medium) {
  const MediumFiles files(medium.folder);
  const FileLookup lookup = [&files](const std::vector<std::string>& names) {
    return files.Find(names);
  };
  MediumReport report;
  if (medium.document) {
    const auto bytes = ReadFileBytes(*medium.document);
    if (!bytes) return "cannot read " + PathToUtf8(*medium.document);
    report = InspectDocument(*bytes, lookup);
    report.launcher_name = medium.launcher_name;
    report.document_path = PathToUtf8(*medium.document);
    if (medium.note) report.findings.insert(report.findings.begin(), *medium.note);
  } else {
    report = MissingDocument(medium.base_name);
    report.launcher_name = medium.launcher_name;
    report.document_path = PathToUtf8(medium.folder / PathFromUtf8(medium.document_name));
  }
  report.medium = PathToUtf8(medium.folder);

  const FoundFile inf = files.Find({kAutorunInfoName});
  if (inf.kind == FileKind::kFile) {
    const std::filesystem::path path = medium.folder / PathFromUtf8(inf.name_on_medium);
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return "cannot read " + PathToUtf8(path);
    InspectAutorunInfo(*bytes, lookup, &report.findings);
  }
  return report;
}

}  // namespace check
