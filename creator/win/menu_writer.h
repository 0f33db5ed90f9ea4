// WriteMenuDocument: "AutoRun.xml" written into the root directory from the
// lists page's model and the configuration record, with its question,
// messages, and the turn of the wizard to its last page once written.
#pragma once

#include <string>

#include "creator/doc_config.h"
#include "creator/lists_view.h"
#include "creator/win/wizard_host.h"

namespace creator {

// True when the document was written (the store is then emptied and the
// wizard has turned to its last page). A declined question, a value the
// document cannot hold and a failed write leave the model, the wizard and any
// older file as they were.
bool WriteMenuDocument(const std::wstring& root_directory, const tDocConfig& config, Lists& lists,
                       WizardHost& host);

}  // namespace creator
