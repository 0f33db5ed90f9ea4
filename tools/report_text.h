// A medium's report as text for people, in the order the launcher meets things.
#pragma once

#include <string>

#include "tools/medium_report.h"

namespace check {

std::string ReportText(const MediumReport& report);

}  // namespace check
