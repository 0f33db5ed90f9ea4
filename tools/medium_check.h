// The whole check of a medium, the one autorun-check prints and the creator
// shows: its menu document as the launcher reads it, and its "AutoRun.inf" as
// Windows reads it.
#pragma once

#include <string>
#include <variant>

#include "tools/medium_location.h"
#include "tools/medium_report.h"

namespace check {

// The report of the medium `medium` locates; a string when a file it needs
// cannot be read.
std::variant<MediumReport, std::string> CheckMedium(const MediumLocation& medium);

}  // namespace check
