// A medium opened for editing: its menu document read as the launcher reads it
// (document/menu_opening.h) and turned into the creator's model, its text
// converted from the encoding it was read in, with the messages that tell the
// author where the document breaks and which titles repeat; and its
// "AutoRun.inf" as the autorun page takes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "creator/autorun_info.h"
#include "creator/autorun_info_reading.h"
#include "creator/doc_config.h"
#include "creator/model.h"
#include "document/colour.h"
#include "document/text_encoding.h"

namespace creator {

// Bytes in the ANSI code page or UTF-8 to UTF-16.
using ToWide = std::function<std::wstring(std::string_view bytes, document::TextEncoding encoding)>;

struct OpenedMenu {
  // Colours as colour texts, as the appearance pages form them.
  tDocConfig config;
  // Every category and item in document order; a repeated title is kept.
  CategoryStore store;
  // For the author; empty when there is nothing to say.
  std::wstring broken_message;
  std::wstring repeated_message;
};

OpenedMenu OpenMenu(std::string_view document_bytes, const ToWide& to_wide);

// The colour a colour text of OpenedMenu::config stands for.
document::Colour ColourOfText(const std::wstring& text);

// What an opened "AutoRun.inf" gives the autorun page.
struct OpenedAutorunInfo {
  // The page's fields and entries, and the lines it keeps for saving.
  AutorunInfo info;
  // Lines that its values replace: named again before the file is replaced.
  std::vector<std::wstring> replaced_lines;
  // For the author, naming those lines; empty when there are none.
  std::wstring replaced_message;
};

// The reading's bytes become UTF-16 through `to_wide`, in the reading's encoding.
OpenedAutorunInfo OpenAutorunInfo(const AutorunInfoReading& reading, const ToWide& to_wide);

}  // namespace creator
