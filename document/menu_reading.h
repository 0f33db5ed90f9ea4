// The one walk through the menu document's tree that both programs make: which
// Config and which Tabs count (the last of each among the root's children),
// which children are categories and items (all of them, whatever their names),
// which elements and attributes carry which value, and how colours and the
// bold flag are read. The launcher's reading steps and the creator's opening
// of a document both go through it, so that the creator shows exactly what the
// launcher would; each decides only what it keeps of what it is handed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/colour.h"
#include "document/xml_node.h"

namespace document {

// Where a document stops being readable: the parser's place, or what a step
// found missing or malformed.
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
  std::size_t offset = 0;  // the byte of the parsed text line and column point at
  std::int32_t number = 0;
  std::string description;  // the parser's, ANSI bytes
  std::string element;
  std::string attribute;
  std::string text;
};

// Thrown by the walk where a step stops; what was handed out before stays.
struct ReadingStop {
  OpeningProblem problem;
};

// The last child of `root` named exactly `name`, with its position from 1; 0
// when there is none.
std::int32_t FindLast(const clsXMLNode& root, std::string_view name);

// The item box's four colours, in the order the document gives them.
enum class BoxColour { kUpper, kBottom, kText, kBorder };

// What the configuration holds, handed out in document order.
class ConfigVisitor {
 public:
  virtual void OnTabStripBold(bool bold) = 0;
  virtual void OnWindowName(std::string name) = 0;
  virtual void OnWindowColour(Colour colour) = 0;
  // The element's text as the parser gives it, indentation and all.
  virtual void OnText(std::string_view text) = 0;
  virtual void OnTextColour(Colour colour) = 0;
  virtual void OnBoxColour(BoxColour which, Colour colour) = 0;

 protected:
  ~ConfigVisitor() = default;
};

// Walks the last Config of `root`. Throws ReadingStop when there is none, or
// at the first colour or bold flag that cannot be read.
void VisitConfig(const clsXMLNode& root, ConfigVisitor& visitor);

// The last Tabs of `root` and its position among the root's children. Throws
// ReadingStop when there is none.
struct TabsElement {
  clsXMLNode node;
  std::int32_t index = 0;
};
TabsElement FindTabs(const clsXMLNode& root);

// A category's caption: its Caption attribute, "" when absent.
std::string CategoryCaption(const clsXMLNode& category);

// One field of an item that the launcher uses; others are never handed out.
struct ItemField {
  enum class Kind { kName, kSetUpInstaller, kKeyGen, kDescription, kImagen };
  Kind kind;
  const clsXMLNode& node;

  std::string_view Text() const { return node.Text(); }
  // Attributes of SetUpInstaller and KeyGen, each read only when asked for.
  std::string Param() const;
  std::string Caption() const;
  bool Minimize() const;
};

class ItemVisitor {
 public:
  virtual void OnField(const ItemField& field) = 0;

 protected:
  ~ItemVisitor() = default;
};

// Hands out the fields of one item in document order; a field given twice is
// handed out twice.
void VisitItem(const clsXMLNode& item, ItemVisitor& visitor);

}  // namespace document
