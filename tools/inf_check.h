// What Windows would make of a medium's "AutoRun.inf": whether the program it
// opens when the medium is inserted and the drive's icon are on the medium.
// The file is read as Windows reads it (creator/autorun_info_reading.h).
#pragma once

#include <string_view>
#include <vector>

#include "tools/medium_report.h"

namespace check {

inline constexpr char kAutorunInfoName[] = "AutoRun.inf";

// Findings of Part::kInfProgram and Part::kInfIcon, each with its line of
// the file, appended to `findings`. `bytes` is the whole file.
void InspectAutorunInfo(std::string_view bytes, const FileLookup& files,
                        std::vector<Finding>* findings);

// The file a program text of "AutoRun.inf" starts (open=, shellexecute=),
// looked for on the medium as Windows looks for a command's program: a quoted
// first word; else the shortest run of words, from the first, that names a
// file there; else the whole text. UTF-8.
std::string InfProgramPath(const std::string& program, const FileLookup& files);

// The file of an icon text ("file,number"): the text before the first comma,
// without blanks and enclosing quotes. UTF-8.
std::string InfIconPath(const std::string& icon);

}  // namespace check
