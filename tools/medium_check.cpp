#include "tools/medium_check.h"

#include "tools/inf_check.h"

namespace check {

namespace {

std::vector<std::string> Names(const std::string& name_on_medium) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t end; (end = name_on_medium.find('\\', start)) != std::string::npos;
       start = end + 1) {
    names.push_back(name_on_medium.substr(start, end - start));
  }
  names.push_back(name_on_medium.substr(start));
  return names;
}

}  // namespace

std::variant<MediumReport, std::string> CheckMedium(const MediumToCheck& medium) {
  const MediumFiles files(*medium.folder);
  const FileLookup lookup = [&files](const std::vector<std::string>& names) {
    return files.Find(names);
  };
  MediumReport report;
  const FoundFile document = files.Find({medium.document_name});
  if (document.kind == FileKind::kFile) {
    const auto bytes = medium.folder->Read(Names(document.name_on_medium));
    if (!bytes) return document.name_on_medium;
    report = InspectDocument(*bytes, lookup);
    report.document_path = document.name_on_medium;
    if (document.case_differs) {
      report.findings.insert(
          report.findings.begin(),
          Finding{Severity::kNote, "letter-case",
                  "the launcher looks for \"" + medium.document_name + "\" and finds \"" +
                      document.name_on_medium +
                      "\": only the letter case differs, which Windows ignores",
                  Part::kDocument, 0, 0, medium.document_name, document.name_on_medium});
    }
  } else {
    report = MissingDocument(medium.base_name);
    report.document_path = medium.document_name;
  }
  report.launcher_name = medium.launcher_name;

  const FoundFile inf = files.Find({kAutorunInfoName});
  if (inf.kind == FileKind::kFile) {
    const auto bytes = medium.folder->Read(Names(inf.name_on_medium));
    if (!bytes) return inf.name_on_medium;
    InspectAutorunInfo(*bytes, lookup, &report.findings);
  }
  return report;
}

}  // namespace check
