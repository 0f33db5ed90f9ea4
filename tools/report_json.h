// A medium's report as one JSON object; the schema is in autorun-check --help.
#pragma once

#include <string>

#include "tools/medium_report.h"

namespace check {

std::string ReportJson(const MediumReport& report);

// Names shared by the JSON and the text.
const char* StepName(Step step);
const char* PartName(Part part);
const char* TargetKindName(TargetKind kind);
// "ANSI" or "UTF-8"; what told it: "byte-order mark", "declaration",
// "UTF-8 bytes", or "" when nothing did.
const char* EncodingName(document::TextEncoding encoding);
const char* EncodingSignName(document::EncodingSign sign);

}  // namespace check
