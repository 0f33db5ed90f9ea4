/*
 * Replays the launcher's three reading steps on a document's bytes and reports what each step
 * would assign. Every step decodes and parses the whole text anew through ParseRoot, walks it with
 * a visitor that records ordered assignments, and converts any exception into a StepError.
 * ReadCategories returns tabs_index, which ReadItems takes back to find the Tabs element again, so
 * both calls must be given the same document.
 */
#include "document/menu_reader.h"

#include <exception>
#include <new>

#include "document/menu_reading.h"
#include "document/menu_rules.h"
#include "document/xml_parser.h"

namespace document {

namespace {

// Something the items step finds out of place; the step stops there.
struct Stop {
  std::string detail;
};

// Turns a reading problem into a message for the author; kSyntax falls through to the parser's
// error number and description.
std::string Detail(const OpeningProblem& p) {
  switch (p.kind) {
    case OpeningProblem::Kind::kNoConfig:
      return "the document has no <Config> element";
    case OpeningProblem::Kind::kNoTabs:
      return "the document has no <Tabs> element";
    case OpeningProblem::Kind::kBadColour:
      return "<" + p.element + "> " + p.attribute + "=\"" + p.text +
             "\" is not a colour (one to eight hexadecimal digits)";
    case OpeningProblem::Kind::kBadBold:
      return "<TabStripBold> holds \"" + p.text + "\", not True or False";
    case OpeningProblem::Kind::kSyntax:
      break;
  }
  return "the document cannot be read: error " + std::to_string(p.number) + ": " + p.description;
}

// Rethrows the captured failure to sort it by type: Stop and ReadingStop carry their own detail,
// only a ParseError sets parse_error_number, and any other std::exception gives its what() text.
StepError ToStepError(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Stop& stop) {
    return {stop.detail, std::nullopt};
  } catch (const ReadingStop& stop) {
    return {Detail(stop.problem), std::nullopt};
  } catch (const ParseError& e) {
    return {
        "the document cannot be read: error " + std::to_string(e.Number()) + ": " + e.Description(),
        e.Number()};
  } catch (const std::bad_alloc&) {
    return {"not enough memory to read the document", std::nullopt};
  } catch (const std::exception& e) {
    return {e.what(), std::nullopt};
  }
}

clsXMLNode ParseRoot(const DocumentText& document) {
  clsXMLParser parser;
  parser.ParseBytes(document.text);
  return parser.ParentNode();
}

using Target = ConfigAssignment::Target;

class ConfigAssignments final : public ConfigVisitor {
 public:
  explicit ConfigAssignments(std::vector<ConfigAssignment>* out) : out_(out) {}

  void OnTabStripBold(bool bold) override { Add(Target::kTabStripBold).flag = bold; }
  void OnWindowName(std::string name) override {
    Add(Target::kWindowCaption).text = std::move(name);
  }
  void OnWindowColour(Colour colour) override { Add(Target::kWindowColour).colour = colour; }
  void OnText(std::string_view text) override { Add(Target::kTextCaption).text = RemoveTabs(text); }
  void OnTextColour(Colour colour) override { Add(Target::kTextColour).colour = colour; }
  void OnBoxColour(BoxColour which, Colour colour) override {
    // Ordered as BoxColour, and indexed by its value.
    static constexpr Target kTargets[] = {Target::kBoxHeaderLight, Target::kBoxHeaderDark,
                                          Target::kBoxText, Target::kBoxBorder};
    Add(kTargets[static_cast<int>(which)]).colour = colour;
  }

 private:
  ConfigAssignment& Add(Target target) {
    // Each assignment starts blank, and the caller fills only its target's field through the
    // returned reference before the next Add can move the vector.
    out_->push_back(ConfigAssignment{target, {}, 0, false});
    return out_->back();
  }
  std::vector<ConfigAssignment>* out_;
};

using Property = BoxAssignment::Property;

class BoxAssignments final : public ItemVisitor {
 public:
  explicit BoxAssignments(ItemFill* fill) : fill_(fill) {}

  void OnField(const ItemField& field) override {
    using Kind = ItemField::Kind;
    switch (field.kind) {
      case Kind::kName:
        Add(Property::kCaption).text = std::string(field.Text());
        break;
      case Kind::kSetUpInstaller: {
        // The primary button makes no address test: its target is always a path.
        Add(Property::kExe1).target = {true, std::string(field.Text())};
        Add(Property::kParam1).text = field.Param();
        std::string caption = field.Caption();
        // An empty caption adds no assignment rather than an empty text.
        if (!caption.empty()) Add(Property::kBtnGoCaption).text = std::move(caption);
        Add(Property::kMinimized1).flag = field.Minimize();
        break;
      }
      case Kind::kKeyGen: {
        const std::string text(field.Text());
        // An empty secondary target gives only BtnSecEna 1 and Minimized2 false; its parameter and
        // caption are not applied.
        if (text.empty()) {
          Add(Property::kBtnSecEna).number = 1;
          Add(Property::kMinimized2).flag = false;
          break;
        }
        // Otherwise BtnSecEna is 0, and an address (per IsAddress) is used as it is, not joined to
        // the launcher folder.
        Add(Property::kBtnSecEna).number = 0;
        const bool address = IsAddress(text);
        Add(Property::kExe2).target = {!address, text};
        // An address takes no parameters.
        if (!address) Add(Property::kParam2).text = field.Param();
        std::string caption = field.Caption();
        if (!caption.empty()) Add(Property::kBtnSecCaption).text = std::move(caption);
        Add(Property::kMinimized2).flag = field.Minimize();
        break;
      }
      case Kind::kDescription:
        Add(Property::kInfo).text = RemoveTabs(field.Text());
        break;
      case Kind::kImagen:
        // An empty picture name makes no assignment.
        if (!field.Text().empty())
          Add(Property::kPicture).target = {true, std::string(field.Text())};
        break;
    }
  }

 private:
  BoxAssignment& Add(Property property) {
    fill_->assignments.push_back(BoxAssignment{property, {}, {}, false, 0});
    return fill_->assignments.back();
  }
  ItemFill* fill_;
};

}  // namespace

ConfigReading ReadConfig(std::string_view document_bytes) {
  ConfigReading reading;
  const DocumentText document = ReadDocumentText(document_bytes);
  reading.encoding = document.encoding;
  try {
    ConfigAssignments assignments(&reading.assignments);
    // On failure the assignments made so far stay, so the reading shows how far the step got.
    VisitConfig(ParseRoot(document), assignments);
  } catch (...) {
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

CategoriesReading ReadCategories(std::string_view document_bytes) {
  CategoriesReading reading;
  const DocumentText document = ReadDocumentText(document_bytes);
  reading.encoding = document.encoding;
  try {
    // If parsing or FindTabs throws, tabs_index stays 0, which ReadItems reports as "no categories
    // were loaded".
    const TabsElement tabs = FindTabs(ParseRoot(document));
    reading.tabs_index = tabs.index;
    for (std::int32_t i = 1; i <= tabs.node.ChildrenCount(); ++i) {
      std::string caption = CategoryCaption(tabs.node.enumChild(i));
      // An empty caption becomes kUntitledCategory; any other is padded, so "Games" gives " Games
      // ".
      reading.tab_captions.push_back(caption.empty() ? kUntitledCategory : " " + caption + " ");
    }
  } catch (...) {
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

ItemsReading ReadItems(std::string_view document_bytes, std::int32_t tabs_index, std::int32_t tab) {
  ItemsReading reading;
  const DocumentText document = ReadDocumentText(document_bytes);
  reading.encoding = document.encoding;
  try {
    clsXMLNode root = ParseRoot(document);
    // tabs_index counts the root's children from 1; checking it against the fresh parse catches a
    // document whose Tabs element has moved since ReadCategories.
    if (tabs_index < 1 || tabs_index > root.ChildrenCount()) {
      throw Stop{tabs_index == 0 ? "no categories were loaded"
                                 : "the categories element is no longer where it was"};
    }
    const clsXMLNode tabs = root.enumChild(tabs_index);
    // tab counts from 0 while children count from 1: tab 2 reads child 3, and an out-of-range tab
    // 2 is reported as category number 3.
    if (tab < 0 || tab >= tabs.ChildrenCount()) {
      throw Stop{"there is no category number " + std::to_string(tab + 1)};
    }
    const clsXMLNode category = tabs.enumChild(tab + 1);
    // Sized first so that each box's fill lands at index i - 1, matching the item's position.
    reading.items.resize(static_cast<std::size_t>(category.ChildrenCount()));
    for (std::int32_t i = 1; i <= category.ChildrenCount(); ++i) {
      BoxAssignments fill(&reading.items[static_cast<std::size_t>(i - 1)]);
      VisitItem(category.enumChild(i), fill);
    }
  } catch (...) {
    // Unlike the configuration step, items are all or nothing: a failure discards every filled
    // box.
    reading.items.clear();
    reading.error = ToStepError(std::current_exception());
  }
  return reading;
}

}  // namespace document
