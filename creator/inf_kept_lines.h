// The lines of an opened "AutoRun.inf" that no page shows. Saving puts them
// back as they stand, each where Windows reads it as before: the creator
// writes only the keys its page shows.
#pragma once

#include <vector>

namespace creator {

// `Text` is the file's bytes while reading and UTF-16 on the page.
template <class Text>
struct KeptInfLines {
  // Before the first section (comments, mostly): after the creator's two
  // comment lines, still before any section.
  std::vector<Text> before_sections;
  // In [AutoRun] (action=, shell=, UseAutoPlay=, comments, half an entry):
  // after the lines the creator writes there.
  std::vector<Text> in_autorun;
  // Every other section, its header and its lines, empty ones included: at
  // the end.
  std::vector<Text> other_sections;
  // The verbs that the lines in [AutoRun] name (shell\VERB..., shell=VERB):
  // an entry the author adds takes none of them.
  std::vector<Text> verbs;

  // Every kept line, in the order they are written.
  std::vector<Text> Lines() const {
    std::vector<Text> lines = before_sections;
    lines.insert(lines.end(), in_autorun.begin(), in_autorun.end());
    lines.insert(lines.end(), other_sections.begin(), other_sections.end());
    return lines;
  }
};

}  // namespace creator
