/*
 * Checks one of the author's paths against the medium and records why it does not lead where
 * meant. CheckMediumPath reads the path's shape and reports and stops for a shape that cannot be
 * on the medium; otherwise it asks the FileLookup for the names. FindingSink stamps each finding
 * with the place it was built with, and puts its prefix in front of the message, before appending
 * it.
 */
#include "tools/path_findings.h"

#include "tools/path_check.h"

namespace check {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void FindingSink::Add(Severity severity, std::string kind, std::string message, std::string subject,
                      std::string found) {
  // Each finding starts as a copy of place_, so its part, tab, box and line come from the sink,
  // and the fields set below override the rest.
  Finding finding = place_;
  finding.severity = severity;
  finding.kind = std::move(kind);
  finding.message = prefix_ + message;
  finding.subject = std::move(subject);
  finding.found = std::move(found);
  out_->push_back(std::move(finding));
}

TargetKind CheckMediumPath(const std::string& text, const FileLookup& files,
                           const char* absolute_why, FindingSink* findings) {
  const MediumPath path = ReadMediumPath(text);
  switch (path.shape) {
    case PathShape::kControlCharacter:
      findings->Add(Severity::kProblem, "control-character",
                    Quoted(text) +
                        " holds a TAB or a line break, which no file name holds (is the closing "
                        "tag on a line of its own?)",
                    text);
      // These three shapes return kUnchecked without calling files, since no lookup could find
      // them.
      return TargetKind::kUnchecked;
    case PathShape::kAbsolute:
      findings->Add(Severity::kProblem, "absolute-path",
                    Quoted(text) + " is an absolute path, but " + absolute_why, text);
      return TargetKind::kUnchecked;
    case PathShape::kLeavesMedium:
      findings->Add(Severity::kProblem, "leaves-medium",
                    Quoted(text) + " climbs out of the medium's folder with \"..\"", text);
      return TargetKind::kUnchecked;
    case PathShape::kOnMedium:
      break;
  }
  const FoundFile found = files(path.names);
  if (found.kind == FileKind::kMissing) {
    findings->Add(Severity::kProblem, "missing", Quoted(text) + " is not on the medium", text);
    return TargetKind::kMissing;
  }
  // A letter-case difference is only a note and the target still counts as found, as Windows
  // matches names without regard to case.
  if (found.case_differs) {
    findings->Add(Severity::kNote, "letter-case",
                  Quoted(text) + " is on the medium as " + Quoted(found.name_on_medium) +
                      ": only the letter case differs, which Windows ignores",
                  text, found.name_on_medium);
  }
  return found.kind == FileKind::kFolder ? TargetKind::kFolder : TargetKind::kFile;
}

}  // namespace check
