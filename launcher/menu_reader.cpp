/*
 * Reads the menu document in three separate steps: the configuration, the category captions, and
 * one category's items. Each step parses the whole byte text anew and returns what it found along
 * with an error, rather than throwing. Inside a step, a missing or malformed part throws Stop, and
 * the step's catch turns whatever was thrown into a StepError. ReadCategories records where the
 * Tabs element sits, and a later ReadItems uses that position after checking that it still fits
 * the document it is given.
 */
#include "launcher/menu_reader.h"

#include <exception>
#include <new>

#include "document/menu_rules.h"
#include "document/xml_parser.h"
#include "launcher/texts.h"

namespace launcher {

namespace {

using document::clsXMLNode;
namespace names = document::names;

// Something the document lacks or holds wrongly; the step stops there.
struct Stop {
  std::string detail;
};

// Rethrowing the captured exception lets it be sorted by type. Only the parser's errors keep their
// number; every other kind carries text alone.
StepError ToStepError(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Stop& stop) {
    return {stop.detail, std::nullopt};
  } catch (const document::ParseError& e) {
    return {
        "the document cannot be read: error " + std::to_string(e.Number()) + ": " + e.Description(),
        e.Number()};
  } catch (const std::bad_alloc&) {
    return {"not enough memory to read the document", std::nullopt};
  } catch (const std::exception& e) {
    return {e.what(), std::nullopt};
  }
}

clsXMLNode ParseRoot(std::string_view bytes) {
  document::clsXMLParser parser;
  parser.ParseBytes(bytes);
  return parser.ParentNode();
}

// The last child of `root` named exactly `name`, with its position from 1.
std::int32_t FindLast(const clsXMLNode& root, std::string_view name) {
  // Each later match overwrites `found`, so the last one wins. Positions start at 1, so 0 means no
  // child has that name.
  std::int32_t found = 0;
  for (std::int32_t i = 1; i <= root.ChildrenCount(); ++i) {
    if (root.enumChild(i).Name() == name) found = i;
  }
  return found;
}

document::Colour ColourAttribute(const clsXMLNode& node, std::string_view attribute) {
  std::string text = node.getAttribute(attribute, "");
  auto colour = document::ParseColour(text);
  if (!colour) {
    // The detail quotes the element, the attribute and the text that was read, so the user can
    // find the bad value.
    throw Stop{"<" + std::string(node.Name()) + "> " + std::string(attribute) + "=\"" + text +
               "\" is not a colour (one to eight hexadecimal digits)"};
  }
  return *colour;
}

using Target = ConfigAssignment::Target;

void ReadConfigInto(const clsXMLNode& root, std::vector<ConfigAssignment>* out) {
  std::int32_t at = FindLast(root, names::kConfig);
  if (at == 0) throw Stop{"the document has no <Config> element"};
  const clsXMLNode config = root.enumChild(at);
  // The reference returned by add points into `out` and is good only until the next push_back, so
  // each one is used at once.
  auto add = [out](Target target) -> ConfigAssignment& {
    out->push_back(ConfigAssignment{target, {}, 0, false});
    return out->back();
  };
  for (std::int32_t i = 1; i <= config.ChildrenCount(); ++i) {
    const clsXMLNode child = config.enumChild(i);
    const std::string_view name = child.Name();
    // Config children not named here are ignored. A name that appears twice adds its assignments
    // twice, in document order.
    if (name == names::kTabStripBold) {
      auto bold = document::ParseTabStripBold(child.Text());
      if (!bold) {
        throw Stop{"<TabStripBold> holds \"" + std::string(child.Text()) + "\", not True or False"};
      }
      add(Target::kTabStripBold).flag = *bold;
    } else if (name == names::kWindow) {
      add(Target::kWindowCaption).text = child.getAttribute(names::kNameAttribute, "");
      // The colour is read before add, so a bad colour throws before its own assignment is pushed.
      // The caption pushed just before it stays, but the step reports the error.
      document::Colour colour = ColourAttribute(child, names::kBackColor);
      add(Target::kWindowColour).colour = colour;
    } else if (name == names::kText) {
      add(Target::kTextCaption).text = document::RemoveTabs(child.Text());
      document::Colour colour = ColourAttribute(child, names::kForeColor);
      add(Target::kTextColour).colour = colour;
    } else if (name == names::kItemBox) {
      // The four colours are read in this order, and the first bad one stops the step.
      const std::pair<Target, std::string_view> colours[] = {
          {Target::kBoxHeaderLight, names::kUpperColor},
          {Target::kBoxHeaderDark, names::kBottomColor},
          {Target::kBoxText, names::kTextColor},
          {Target::kBoxBorder, names::kBorderColor},
      };
      for (const auto& [target, attribute] : colours) {
        document::Colour colour = ColourAttribute(child, attribute);
        add(target).colour = colour;
      }
    }
  }
}

void ReadCategoriesInto(const clsXMLNode& root, CategoriesReading* out) {
  std::int32_t at = FindLast(root, names::kTabs);
  if (at == 0) throw Stop{"the document has no <Tabs> element"};
  // The position is kept so that ReadItems can reopen the same element without searching again.
  out->tabs_index = at;
  const clsXMLNode tabs = root.enumChild(at);
  for (std::int32_t i = 1; i <= tabs.ChildrenCount(); ++i) {
    std::string caption = tabs.enumChild(i).getAttribute(names::kCaption, "");
    // A tab with an empty caption gets the untitled text; any other caption is padded with one
    // space on each side.
    out->tab_captions.push_back(caption.empty() ? texts::kUntitledCategory : " " + caption + " ");
  }
}
using Property = BoxAssignment::Property;

void ReadItem(const clsXMLNode& item, ItemFill* fill) {
  auto add = [fill](Property property) -> BoxAssignment& {
    fill->assignments.push_back(BoxAssignment{property, {}, {}, false, 0});
    return fill->assignments.back();
  };
  for (std::int32_t i = 1; i <= item.ChildrenCount(); ++i) {
    const clsXMLNode field = item.enumChild(i);
    const std::string_view name = field.Name();
    if (name == names::kName) {
      add(Property::kCaption).text = std::string(field.Text());
    } else if (name == names::kSetUpInstaller) {
      // The primary button makes no address test: its target is always a path.
      add(Property::kExe1).target = {true, std::string(field.Text())};
      add(Property::kParam1).text = field.getAttribute(names::kParam, "");
      std::string caption = field.getAttribute(names::kCaption, "");
      // Only a non-empty caption is assigned, so otherwise the copy keeps the caption it had from
      // the template.
      if (!caption.empty()) add(Property::kBtnGoCaption).text = caption;
      add(Property::kMinimized1).flag =
          document::IsMinimizeFlag(field.getAttribute(names::kMinimize, ""));
    } else if (name == names::kKeyGen) {
      const std::string text(field.Text());
      // An empty KeyGen assigns BtnSecEna 1 and Minimized2 false and nothing else. A non-empty one
      // assigns BtnSecEna 0 and then its target.
      if (text.empty()) {
        add(Property::kBtnSecEna).number = 1;
        add(Property::kMinimized2).flag = false;
        continue;
      }
      add(Property::kBtnSecEna).number = 0;
      bool address = document::IsAddress(text);
      // The first field marks a launcher-folder path, so an address is passed through as written,
      // with no folder joined.
      add(Property::kExe2).target = {!address, text};
      // An address takes no parameters.
      if (!address) add(Property::kParam2).text = field.getAttribute(names::kParam, "");
      std::string caption = field.getAttribute(names::kCaption, "");
      if (!caption.empty()) add(Property::kBtnSecCaption).text = caption;
      add(Property::kMinimized2).flag =
          document::IsMinimizeFlag(field.getAttribute(names::kMinimize, ""));
    } else if (name == names::kDescription) {
      add(Property::kInfo).text = document::RemoveTabs(field.Text());
    } else if (name == names::kImagen) {
      // An empty Imagen adds no assignment, so no file is looked for.
      if (!field.Text().empty()) add(Property::kPicture).target = {true, std::string(field.Text())};
    }
  }
}

}  // namespace

ConfigReading ReadConfig(std::string_view document_bytes) {
  ConfigReading reading;
  try {
    ReadConfigInto(ParseRoot(document_bytes), &reading.assignments);
  } catch (...) {
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

CategoriesReading ReadCategories(std::string_view document_bytes) {
  CategoriesReading reading;
  try {
    ReadCategoriesInto(ParseRoot(document_bytes), &reading);
  } catch (...) {
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

ItemsReading ReadItems(std::string_view document_bytes, std::int32_t tabs_index, std::int32_t tab) {
  ItemsReading reading;
  try {
    clsXMLNode root = ParseRoot(document_bytes);
    // A tabs_index of 0 means ReadCategories never succeeded. Any other out-of-range value means
    // the document has changed since then.
    if (tabs_index < 1 || tabs_index > root.ChildrenCount()) {
      throw Stop{tabs_index == 0 ? "no categories were loaded"
                                 : "the categories element is no longer where it was"};
    }
    const clsXMLNode tabs = root.enumChild(tabs_index);
    // `tab` counts from 0 while children count from 1, hence the +1 below and in the message.
    if (tab < 0 || tab >= tabs.ChildrenCount()) {
      throw Stop{"there is no category number " + std::to_string(tab + 1)};
    }
    const clsXMLNode category = tabs.enumChild(tab + 1);
    // The items are sized first and then filled in place, one per child, in document order.
    reading.items.resize(static_cast<std::size_t>(category.ChildrenCount()));
    for (std::int32_t i = 1; i <= category.ChildrenCount(); ++i) {
      ReadItem(category.enumChild(i), &reading.items[static_cast<std::size_t>(i - 1)]);
    }
  } catch (...) {
    // Partial items are cleared, so items are never returned together with an error.
    reading.items.clear();
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

}  // namespace launcher
