/*
 * Runs the whole check through one MediumFiles, so each folder is listed once for the document,
 * every box's files and AutoRun.inf alike. The document, when found as a file, is read and
 * inspected; otherwise the report holds only the launcher's start-up message. AutoRun.inf findings
 * are then appended to whichever report came out. A file that is found but cannot be read stops
 * the check, and its name on the medium is returned instead.
 */
#include "tools/medium_check.h"

#include "tools/inf_check.h"

namespace check {

std::variant<MediumReport, std::string> CheckMedium(const MediumToCheck& medium) {
  const MediumFiles files(*medium.folder);
  const FileLookup lookup = [&files](const std::vector<std::string>& names) {
    return files.Find(names);
  };
  MediumReport report;
  const FoundFile document = files.Find({medium.document_name});
  if (document.kind == FileKind::kFile) {
    // A name looked up alone is found alone: its name on the medium is the
    // path to read.
    const auto bytes = medium.folder->Read({document.name_on_medium});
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
  // Overrides the name MissingDocument forms from the base name with the executable name actually
  // used.
  report.launcher_name = medium.launcher_name;

  const FoundFile inf = files.Find({kAutorunInfoName});
  if (inf.kind == FileKind::kFile) {
    const auto bytes = medium.folder->Read({inf.name_on_medium});
    if (!bytes) return inf.name_on_medium;
    InspectAutorunInfo(*bytes, lookup, &report.findings);
  }
  return report;
}

}  // namespace check
