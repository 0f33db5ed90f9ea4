// The menu document read back into the values an author edits: the
// configuration record and the categories with their items, as the creator
// writes them. It follows the launcher's reading rules (the same parser, the
// last Config and Tabs count, every child of Tabs is a category and every
// child of a category an item, element names exact, attribute names ignoring
// case), so that what an author opens is what the launcher shows; where the
// launcher drops a value it does not use (the parameter of an address, the
// settings of an empty secondary button), it is kept here, so that saving
// again loses nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/menu_writer.h"

namespace document {

// Where a document stops being readable, for the author.
struct OpeningProblem {
  enum class Kind {
    kSyntax,     // the parser refused it: line, column, number, description
    kNoConfig,   // no Config element: the launcher's defaults stand
    kBadColour,  // element, attribute, text
    kBadBold,    // TabStripBold holds text: the text
    kNoTabs,     // no Tabs element: no categories
  };
  Kind kind = Kind::kSyntax;
  std::int64_t line = 0;
  std::int64_t column = 0;
  std::int32_t number = 0;
  std::string description;  // the parser's, ANSI bytes
  std::string element;
  std::string attribute;
  std::string text;
};

// An item title that repeats an earlier one of its category, letter case
// ignored (the creator never makes such a document, a person may).
struct RepeatedTitle {
  int category = 0;  // from 1
  int item = 0;      // from 1, the repeating one
  std::string title;
};

struct MenuOpening {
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
