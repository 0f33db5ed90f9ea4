// The menu document "AutoRun.xml" made from the creator's model: the category
// store and the configuration record become the exact bytes the launcher
// reads, or a refusal that tells the author which value cannot be written and
// why. The bytes are in the system's ANSI code page when every text fits it,
// as they always were; otherwise in UTF-8 after its byte-order mark, which
// the launcher and the creator's opening read as such.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "creator/doc_config.h"
#include "creator/model.h"
#include "document/text_encoding.h"

namespace creator {

// Every text of the model, by what it is.
enum class MenuField {
  kWindowName,
  kWindowBackColor,
  kTextForeColor,
  kWindowText,
  kUpperColor,
  kBottomColor,
  kBoxTextColor,
  kBorderColor,
  kTabStripBold,
  kCaption,  // of a category
  kTitle,
  kImagen,
  kInstaller,
  kParam1,
  kInstallerBtnCaption,
  kKeyGen,
  kParam2,
  kKeyGenBtnCaption,
  kDescription,
};

struct MenuRefusal {
  enum class Reason {
    kQuote,     // a double quote would end an attribute's value early
    kLessThan,  // a "<" would end an element's text early
    kCodePage,  // no encoding of the file has a place for the character
  };
  long slot = -1;  // the category's slot; -1 for the window's settings
  long item = 0;   // from 1; 0 for the category's own caption
  MenuField field = MenuField::kWindowName;
  Reason reason = Reason::kQuote;
  std::wstring character;  // the character refused
  std::wstring message;    // for the author, naming the field, item and category
};

struct MenuDocument {
  std::string bytes;  // empty when refused
  document::TextEncoding encoding = document::TextEncoding::kAnsi;
  std::optional<MenuRefusal> refusal;
};

// UTF-16 to the system's ANSI code page; false when some character has no
// place there.
using ToAnsi = std::function<bool(const std::wstring& text, std::string* out)>;

// Every slot of the store in order (a released one gives an empty category),
// every item in its category's order.
MenuDocument BuildMenuDocument(const tDocConfig& config, const CategoryStore& store,
                               const ToAnsi& to_ansi);

}  // namespace creator
