/*
 * Reads a menu document's bytes into the editable configuration and categories. OpenMenuDocument
 * decodes and parses the text, then runs two independent steps. ConfigFields receives the
 * configuration walk from VisitConfig and writes its fields as text. ReadCategories walks the Tabs
 * element, fills each item through ItemFields and notes titles that repeat. A failure in either
 * step is recorded as that step's own problem and leaves whatever the other step produced.
 */
#include "document/menu_opening.h"

#include <exception>
#include <new>
#include <set>

#include "document/colour.h"
#include "document/letter_case.h"
#include "document/menu_rules.h"
#include "document/utf8.h"
#include "document/xml_parser.h"

namespace document {

namespace {

// The configuration as the appearance pages show it: colour texts formed from
// the colours' values, the window text without the writer's indentation.
class ConfigFields final : public ConfigVisitor {
 public:
  explicit ConfigFields(tDocConfig* config) : config_(config) {}

  void OnTabStripBold(bool bold) override { config_->TabStripBold = bold ? "True" : "False"; }
  void OnWindowName(std::string name) override { config_->WindowName = std::move(name); }
  void OnWindowColour(Colour colour) override {
    config_->WindowBackColor = FormatColour(colour, ColourPadding::kNone);
  }
  void OnText(std::string_view text) override {
    config_->WindowText = RemoveLineIndentation(text, 5);
  }
  void OnTextColour(Colour colour) override { config_->TextForeColor = Padded(colour); }
  void OnBoxColour(BoxColour which, Colour colour) override {
    // The array follows BoxColour's order, because the enum's value picks the field; reordering
    // either side changes which colour lands where.
    std::string* const fields[] = {&config_->UpperColor, &config_->BottomColor,
                                   &config_->BoxTextColor, &config_->BorderColor};
    *fields[static_cast<int>(which)] = Padded(colour);
  }

 private:
  static std::string Padded(Colour colour) {
    return FormatColour(colour, ColourPadding::kOneDigitToSix);
  }
  tDocConfig* config_;
};

// Every value of an item as written, also those the launcher does not use (the
// parameter of an address, the settings of an empty secondary button), so
// that saving again loses nothing.
class ItemFields final : public ItemVisitor {
 public:
  explicit ItemFields(MenuItem* item) : item_(item) {}

  void OnField(const ItemField& field) override {
    using Kind = ItemField::Kind;
    switch (field.kind) {
      case Kind::kName:
        item_->Title = std::string(field.Text());
        break;
      // Param, Caption and Minimize are stored even when empty, so a later save writes them back.
      case Kind::kSetUpInstaller:
        item_->Installer = std::string(field.Text());
        item_->Param1 = field.Param();
        item_->InstallerBtnCaption = field.Caption();
        item_->InstallerBtnMinimize = field.Minimize();
        break;
      case Kind::kKeyGen:
        item_->KeyGen = std::string(field.Text());
        item_->Param2 = field.Param();
        item_->KeyGenBtnCaption = field.Caption();
        item_->KeyGenBtnMinimize = field.Minimize();
        break;
      case Kind::kImagen:
        item_->Imagen = std::string(field.Text());
        break;
      case Kind::kDescription:
        item_->Description = RemoveLineIndentation(field.Text(), 6);
        break;
    }
  }

 private:
  MenuItem* item_;
};

// Letter case folded as the creator's item keys fold it. The Western ANSI
// code page of the documents holds ASCII, Latin-1, and a few pairs elsewhere
// (Š š, Œ œ, Ž ž, Ÿ ÿ); UTF-8 is folded by its characters.
std::string Lower(std::string_view text, TextEncoding encoding) {
  std::string lower;
  if (encoding == TextEncoding::kUtf8) {
    for (std::size_t i = 0; i < text.size();) {
      const char32_t c = NextUtf8(text, &i);
      // Each sequence that NextUtf8 reports as kNotUtf8 folds to U+FFFD, so malformed bytes
      // compare as that replacement.
      AppendUtf8(c == kNotUtf8 ? 0xFFFD : FoldLetterCase(c), &lower);
    }
    return lower;
  }
  lower = text;
  for (char& c : lower) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
      c = static_cast<char>(u + 32);
    } else if (u == 0x8A || u == 0x8C || u == 0x8E) {
      c = static_cast<char>(u + 0x10);
    } else if (u == 0x9F) {
      c = static_cast<char>(0xFF);
    }
  }
  return lower;
}

void ReadCategories(const clsXMLNode& root, MenuOpening* out) {
  const TabsElement tabs = FindTabs(root);
  for (std::int32_t c = 1; c <= tabs.node.ChildrenCount(); ++c) {
    const clsXMLNode node = tabs.node.enumChild(c);
    MenuCategory category;
    category.Caption = CategoryCaption(node);
    // Titles are compared folded, but the recorded RepeatedTitle keeps the original spelling; c
    // and i count from 1, so "Tools" then "TOOLS" as items 1 and 2 records item 2.
    std::set<std::string> titles;
    for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
      category.Items.emplace_back();
      // ItemFields writes into the item just added; nothing else is appended to Items while the
      // visit runs.
      ItemFields fields(&category.Items.back());
      VisitItem(node.enumChild(i), fields);
      const std::string& title = category.Items.back().Title;
      if (!titles.insert(Lower(title, out->encoding)).second)
        out->repeated_titles.push_back({c, i, title});
    }
    // A category is appended only after all its items are read.
    out->categories.push_back(std::move(category));
  }
}

}  // namespace

tDocConfig LauncherDefaultConfig() {
  tDocConfig c;
  // kButtonFace is written unpadded, as "8000000F".
  c.WindowBackColor = FormatColour(kButtonFace, ColourPadding::kNone);
  c.TextForeColor = "000000";
  c.UpperColor = "808080";
  c.BottomColor = "000000";
  c.BoxTextColor = "C0C0C0";
  c.BorderColor = "C0C0C0";
  c.TabStripBold = "False";
  return c;
}

MenuOpening OpenMenuDocument(std::string_view bytes) {
  MenuOpening opening;
  // Defaults are set first, so any value the document omits, or does not reach before a failure,
  // keeps the launcher's default.
  opening.config = LauncherDefaultConfig();
  const DocumentText document = ReadDocumentText(bytes);
  opening.encoding = document.encoding;
  // The count of bytes before the decoded text: a 100-byte file whose text is 97 bytes gives 3.
  opening.text_start = bytes.size() - document.text.size();
  clsXMLParser parser;
  try {
    parser.ParseBytes(document.text);
  } catch (const ParseError& e) {
    // Every step of the launcher parses anew and fails alike: it shows nothing.
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kSyntax;
    p.line = e.Line();
    p.column = e.Column();
    p.offset = e.Offset();
    p.number = e.Number();
    p.description = e.Description();
    opening.config_problem = p;
    // The same problem goes to both steps, and the categories stay empty.
    opening.categories_problem = std::move(p);
    return opening;
  }
  const clsXMLNode root = parser.ParentNode();
  try {
    ConfigFields fields(&opening.config);
    // Values visited before a ReadingStop are already written into opening.config and stay there.
    VisitConfig(root, fields);
  } catch (const ReadingStop& stop) {
    opening.config_problem = stop.problem;
  }
  try {
    ReadCategories(root, &opening);
  } catch (const ReadingStop& stop) {
    opening.categories_problem = stop.problem;
  }
  return opening;
}

std::string RemoveLineIndentation(std::string_view text, int tabs) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    out.push_back(text[i]);
    // Only CR LF counts as a line break: with tabs 5, "a\r\n" followed by seven TABs and "b" keeps
    // two TABs, while a lone LF keeps all of them.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out.push_back('\n');
      i += 2;
      for (int n = 0; n < tabs && i < text.size() && text[i] == '\t'; ++n) ++i;
    } else {
      ++i;
    }
  }
  return out;
}

}  // namespace document
