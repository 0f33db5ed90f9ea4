// The exact text of the menu document as the creator writes it: CR LF line
// ends, TAB indentation, values as they are held, nothing escaped. Values that
// would make the document unreadable are refused instead of written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace document {

// The nine configuration strings, as the creator captures them from its
// appearance pages. Colours are colour texts; TabStripBold is "True" or
// "False".
struct tDocConfig {
  std::string WindowName;
  std::string WindowBackColor;
  std::string TextForeColor;
  std::string WindowText;
  std::string UpperColor;
  std::string BottomColor;
  std::string BoxTextColor;
  std::string BorderColor;
  std::string TabStripBold;
};

// One item of a category, with the creator's field names.
struct MenuItem {
  std::string Title;
  std::string Installer;
  std::string Param1;
  std::string InstallerBtnCaption;
  bool InstallerBtnMinimize = false;
  std::string Imagen;
  std::string KeyGen;
  std::string Param2;
  std::string KeyGenBtnCaption;
  bool KeyGenBtnMinimize = false;
  std::string Description;
};

struct MenuCategory {
  std::string Caption;
  std::vector<MenuItem> Items;
};

// Why a value cannot be written: a double quote would end an attribute value
// early, a "<" would end an element's text early.
struct WriterRefusal {
  int category = 0;   // from 1; 0 for a configuration field
  int item = 0;       // from 1 within the category; 0 for the category's caption
  std::string field;  // the field's name: "WindowName", "Caption", "Title", "Param1", ...
  char character = 0;
  std::string message;  // for the author, in the ANSI code page
};

struct MenuDocumentBytes {
  std::string bytes;  // empty when refused
  std::optional<WriterRefusal> refusal;
};

MenuDocumentBytes WriteMenuDocumentBytes(const tDocConfig& config,
                                         const std::vector<MenuCategory>& categories);

}  // namespace document
