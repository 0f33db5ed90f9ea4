// A path of the author's looked up on the medium, with the findings that tell
// why it does not lead where it was meant to: the menu document's targets and
// pictures, and what "AutoRun.inf" names.
#pragma once

#include <string>
#include <vector>

#include "tools/medium_report.h"

namespace check {

// Where findings go: each one added takes its part, tab, box and line from
// `place` and is appended to `out`.
class FindingSink {
 public:
  FindingSink(Finding place, std::vector<Finding>* out) : place_(std::move(place)), out_(out) {}

  // `subject`: the author's text the finding is about; `found`: the name on
  // the medium for "letter-case".
  void Add(Severity severity, std::string kind, std::string message, std::string subject,
           std::string found = {});

  // `message` with this sink's words in front (the line of "AutoRun.inf").
  void set_prefix(std::string prefix) { prefix_ = std::move(prefix); }

 private:
  Finding place_;
  std::vector<Finding>* out_;
  std::string prefix_;
};

// `text` is relative to the medium's folder. `absolute_why` says why an
// absolute path cannot work where `text` is read; it follows "... is an
// absolute path, but ". kUnchecked for a path that cannot be on the medium.
TargetKind CheckMediumPath(const std::string& text, const FileLookup& files,
                           const char* absolute_why, FindingSink* findings);

std::string Quoted(const std::string& text);

}  // namespace check
