// One item box as the launcher fills it, with what an author should know about
// its two targets and its picture.
#pragma once

#include <vector>

#include "document/menu_reader.h"
#include "itembox/stored_state.h"
#include "tools/medium_report.h"

namespace check {

// `template_state` is the launcher's template box with the document's colours;
// the item's texts are in `encoding`; `tab` and `box` (from 1) place the
// findings, which are appended to `findings`.
BoxView InspectBox(const itembox::ItemBoxState& template_state, const document::ItemFill& fill,
                   document::TextEncoding encoding, const FileLookup& files, int tab, int box,
                   std::vector<Finding>* findings);

}  // namespace check
