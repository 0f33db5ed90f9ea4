/*
 * Walks a parsed menu document as the launcher does and hands each recognised value to a visitor,
 * raising ReadingStop with an OpeningProblem at the first thing it cannot read. VisitConfig and
 * FindTabs both locate their element with FindLast. VisitItem sorts an item's children into
 * ItemField kinds, whose Param, Caption and Minimize read the field's attributes on demand.
 */
#include "document/menu_reading.h"

#include "document/menu_rules.h"

namespace document {

namespace {

Colour ColourAttribute(const clsXMLNode& node, std::string_view attribute) {
  // A missing attribute reads as "", which ParseColour rejects, so it is reported as kBadColour
  // with empty text.
  std::string text = node.getAttribute(attribute, "");
  const auto colour = ParseColour(text);
  if (!colour) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kBadColour;
    p.element = std::string(node.Name());
    p.attribute = std::string(attribute);
    p.text = std::move(text);
    throw ReadingStop{std::move(p)};
  }
  return *colour;
}

}  // namespace

std::int32_t FindLast(const clsXMLNode& root, std::string_view name) {
  // Children count from 1 and 0 means none; with Config at positions 2 and 5 the result is 5.
  std::int32_t found = 0;
  for (std::int32_t i = 1; i <= root.ChildrenCount(); ++i) {
    if (root.enumChild(i).Name() == name) found = i;
  }
  return found;
}

void VisitConfig(const clsXMLNode& root, ConfigVisitor& visitor) {
  const std::int32_t at = FindLast(root, names::kConfig);
  if (at == 0) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kNoConfig;
    throw ReadingStop{std::move(p)};
  }
  const clsXMLNode config = root.enumChild(at);
  // Children with other names are skipped; a repeated one is visited again, so its later values
  // follow the earlier ones.
  for (std::int32_t i = 1; i <= config.ChildrenCount(); ++i) {
    const clsXMLNode child = config.enumChild(i);
    const std::string_view name = child.Name();
    if (name == names::kTabStripBold) {
      const auto bold = ParseTabStripBold(child.Text());
      if (!bold) {
        OpeningProblem p;
        p.kind = OpeningProblem::Kind::kBadBold;
        p.element = std::string(name);
        p.text = std::string(child.Text());
        throw ReadingStop{std::move(p)};
      }
      visitor.OnTabStripBold(*bold);
    } else if (name == names::kWindow) {
      // The title is applied before the colour is read, so it stays when the
      // colour is bad.
      visitor.OnWindowName(child.getAttribute(names::kNameAttribute, ""));
      visitor.OnWindowColour(ColourAttribute(child, names::kBackColor));
    } else if (name == names::kText) {
      visitor.OnText(child.Text());
      visitor.OnTextColour(ColourAttribute(child, names::kForeColor));
    } else if (name == names::kItemBox) {
      const std::pair<BoxColour, std::string_view> colours[] = {
          {BoxColour::kUpper, names::kUpperColor},
          {BoxColour::kBottom, names::kBottomColor},
          {BoxColour::kText, names::kTextColor},
          {BoxColour::kBorder, names::kBorderColor},
      };
      // The four colours are read in order, and the first bad one stops the walk after the earlier
      // ones have been delivered.
      for (const auto& [which, attribute] : colours) {
        visitor.OnBoxColour(which, ColourAttribute(child, attribute));
      }
    }
  }
}

TabsElement FindTabs(const clsXMLNode& root) {
  const std::int32_t at = FindLast(root, names::kTabs);
  if (at == 0) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kNoTabs;
    throw ReadingStop{std::move(p)};
  }
  // index is the position FindLast found, which ReadItems later uses to find the same element.
  return {root.enumChild(at), at};
}

std::string CategoryCaption(const clsXMLNode& category) {
  return category.getAttribute(names::kCaption, "");
}

// Each accessor reads its attribute every time it is called; a missing attribute gives the empty
// string.
std::string ItemField::Param() const { return node.getAttribute(names::kParam, ""); }
std::string ItemField::Caption() const { return node.getAttribute(names::kCaption, ""); }
bool ItemField::Minimize() const { return IsMinimizeFlag(node.getAttribute(names::kMinimize, "")); }

void VisitItem(const clsXMLNode& item, ItemVisitor& visitor) {
  using Kind = ItemField::Kind;
  // Unrecognised field names are skipped; a field given twice reaches the visitor twice, in
  // document order.
  for (std::int32_t i = 1; i <= item.ChildrenCount(); ++i) {
    const clsXMLNode field = item.enumChild(i);
    const std::string_view name = field.Name();
    Kind kind;
    if (name == names::kName) {
      kind = Kind::kName;
    } else if (name == names::kSetUpInstaller) {
      kind = Kind::kSetUpInstaller;
    } else if (name == names::kKeyGen) {
      kind = Kind::kKeyGen;
    } else if (name == names::kDescription) {
      kind = Kind::kDescription;
    } else if (name == names::kImagen) {
      kind = Kind::kImagen;
    } else {
      continue;
    }
    visitor.OnField(ItemField{kind, field});
  }
}

}  // namespace document
