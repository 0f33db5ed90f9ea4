// The menu document read back into the values an author edits: the
// configuration record and the categories with their items, as the creator
// writes them. It walks the document as the launcher's reader does (the same
// parser and menu_reading.h: the last Config and Tabs count, every child of
// Tabs is a category and every child of a category an item, element names
// exact, attribute names ignoring case), so that what an author opens is what
// the launcher shows; where the
// launcher drops a value it does not use (the parameter of an address, the
// settings of an empty secondary button), it is kept here, so that saving
// again loses nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/menu_reading.h"
#include "document/menu_writer.h"
#include "document/text_encoding.h"

namespace document {

// An item title that repeats an earlier one of its category, letter case
// ignored (the creator never makes such a document, a person may).
struct RepeatedTitle {
  int category = 0;  // from 1
  int item = 0;      // from 1, the repeating one
  std::string title;
};

struct MenuOpening {
  // Every text below is bytes in this encoding.
  TextEncoding encoding = TextEncoding::kAnsi;
  // Where the text the parser read starts in the file: after a byte-order
  // mark. The offsets of OpeningProblem count from there.
  std::size_t text_start = 0;
  tDocConfig config;
  std::vector<MenuCategory> categories;
  // The configuration and the categories are read as two steps, like the
  // launcher's: one can fail while the other succeeds.
  std::optional<OpeningProblem> config_problem;
  std::optional<OpeningProblem> categories_problem;
  std::vector<RepeatedTitle> repeated_titles;
};

// What the launcher shows for a configuration the document does not give:
// the window's design colours, the template box's colours, tabs not bold.
tDocConfig LauncherDefaultConfig();

MenuOpening OpenMenuDocument(std::string_view bytes);

// `text` without the indentation the writer adds after each CR LF: up to
// `tabs` TABs (five in the window text, six in a description).
std::string RemoveLineIndentation(std::string_view text, int tabs);

}  // namespace document
