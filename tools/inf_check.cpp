/*
 * Checks the program and the icon an autorun information file names. The file is read by
 * creator::ReadAutorunInfo, its texts are converted to UTF-8 for its encoding, the two paths are
 * cut out of their entries, and each non-empty one is checked as a path on the medium, with
 * findings that carry its part and line number.
 */
#include "tools/inf_check.h"

#include "creator/autorun_info_reading.h"
#include "tools/cp1252.h"
#include "tools/path_check.h"
#include "tools/path_findings.h"

namespace check {

namespace {

constexpr char kInfAbsoluteWhy[] =
    "Windows takes it on the computer the medium is inserted in, not on the medium: write it "
    "relative to the medium's folder";

// Trims spaces and tabs only; text that is all blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool IsFileOnMedium(const std::string& path, const FileLookup& files) {
  const MediumPath read = ReadMediumPath(path);
  return read.shape == PathShape::kOnMedium && !read.names.empty() &&
         files(read.names).kind == FileKind::kFile;
}

// One of the two things the file names: a program or an icon.
void CheckNamed(const std::string& path, Part part, int line, const char* what,
                const char* folder_why, const FileLookup& files, std::vector<Finding>* findings) {
  Finding place;
  place.part = part;
  place.line = line;
  FindingSink sink(place, findings);
  // Every message from this sink starts with "line N, <what>: ".
  sink.set_prefix("line " + std::to_string(line) + ", " + what + ": ");
  // Beyond the usual path findings, a folder gets its own finding, since either entry must name a
  // file.
  if (CheckMediumPath(path, files, kInfAbsoluteWhy, &sink) == TargetKind::kFolder) {
    sink.Add(Severity::kProblem, "is-a-folder",
             Quoted(path) + " is a folder, not a file: " + folder_why, path);
  }
}

}  // namespace

std::string InfProgramPath(const std::string& program, const FileLookup& files) {
  const std::string_view text = Trimmed(program);
  // A quoted program runs to the next quote: "\"my app.exe\" /s" gives "my app.exe"; with no
  // closing quote, all after the opening one.
  if (!text.empty() && text.front() == '"') {
    const auto close = text.find('"', 1);
    return std::string(text.substr(1, close == std::string_view::npos ? close : close - 1));
  }
  // Tries each prefix ending before a space, shortest first, and returns the first that is a file
  // on the medium: "setup.exe /q" gives "setup.exe" when that file exists.
  for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
       blank = text.find(' ', blank + 1)) {
    const std::string words(text.substr(0, blank));
    if (IsFileOnMedium(words, files)) return words;
  }
  // No prefix is a file, so the whole trimmed text is the path.
  return std::string(text);
}

std::string InfIconPath(const std::string& icon) {
  // Keeps what comes before the first comma and drops one pair of enclosing quotes:
  // "\"icons\\a.ico\",0" gives "icons\a.ico".
  std::string_view file = Trimmed(std::string_view(icon).substr(0, icon.find(',')));
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') {
    file = file.substr(1, file.size() - 2);
  }
  return std::string(file);
}

void InspectAutorunInfo(std::string_view bytes, const FileLookup& files,
                        std::vector<Finding>* findings) {
  const creator::AutorunInfoReading reading = creator::ReadAutorunInfo(bytes);
  // UTF-16 files come as UTF-8; the others are in the ANSI code page.
  const auto utf8 = [&](const std::string& text) { return DocumentToUtf8(text, reading.encoding); };
  const std::string program = InfProgramPath(utf8(reading.program), files);
  // An empty entry is skipped, so a file naming no program or no icon gets no finding for it.
  if (!program.empty()) {
    CheckNamed(program, Part::kInfProgram, reading.program_line,
               "the program Windows opens at insertion", "Windows opens nothing", files, findings);
  }
  const std::string icon = InfIconPath(utf8(reading.icon));
  if (!icon.empty()) {
    CheckNamed(icon, Part::kInfIcon, reading.icon_line, "the drive's icon",
               "the drive shows its usual icon", files, findings);
  }
}

}  // namespace check
