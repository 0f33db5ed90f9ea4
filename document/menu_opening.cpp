#include "document/menu_opening.h"

#include <exception>
#include <new>
#include <set>

#include "document/colour.h"
#include "document/menu_rules.h"
#include "document/xml_parser.h"

namespace document {

namespace {

// The step stops here; what it read before stays.
struct Stop {
  OpeningProblem problem;
};

std::int32_t FindLast(const clsXMLNode& root, std::string_view name) {
  std::int32_t found = 0;
  for (std::int32_t i = 1; i <= root.ChildrenCount(); ++i) {
    if (root.enumChild(i).Name() == name) found = i;
  }
  return found;
}

// The colour text as the appearance pages form it from the colour's value.
std::string ColourText(const clsXMLNode& node, std::string_view attribute, ColourPadding padding) {
  const std::string text = node.getAttribute(attribute, "");
  const auto colour = ParseColour(text);
  if (!colour) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kBadColour;
    p.element = std::string(node.Name());
    p.attribute = std::string(attribute);
    p.text = text;
    throw Stop{p};
  }
  return FormatColour(*colour, padding);
}

void ReadConfig(const clsXMLNode& root, tDocConfig* config) {
  const std::int32_t at = FindLast(root, names::kConfig);
  if (at == 0) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kNoConfig;
    throw Stop{p};
  }
  const clsXMLNode node = root.enumChild(at);
  constexpr auto kPadded = ColourPadding::kOneDigitToSix;
  for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
    const clsXMLNode child = node.enumChild(i);
    const std::string_view name = child.Name();
    if (name == names::kTabStripBold) {
      const auto bold = ParseTabStripBold(child.Text());
      if (!bold) {
        OpeningProblem p;
        p.kind = OpeningProblem::Kind::kBadBold;
        p.element = std::string(name);
        p.text = std::string(child.Text());
        throw Stop{p};
      }
      config->TabStripBold = *bold ? "True" : "False";
    } else if (name == names::kWindow) {
      config->WindowName = child.getAttribute(names::kNameAttribute, "");
      config->WindowBackColor = ColourText(child, names::kBackColor, ColourPadding::kNone);
    } else if (name == names::kText) {
      config->WindowText = RemoveLineIndentation(child.Text(), 5);
      config->TextForeColor = ColourText(child, names::kForeColor, kPadded);
    } else if (name == names::kItemBox) {
      config->UpperColor = ColourText(child, names::kUpperColor, kPadded);
      config->BottomColor = ColourText(child, names::kBottomColor, kPadded);
      config->BoxTextColor = ColourText(child, names::kTextColor, kPadded);
      config->BorderColor = ColourText(child, names::kBorderColor, kPadded);
    }
  }
}

MenuItem ReadItem(const clsXMLNode& node) {
  MenuItem item;
  for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
    const clsXMLNode field = node.enumChild(i);
    const std::string_view name = field.Name();
    if (name == names::kName) {
      item.Title = std::string(field.Text());
    } else if (name == names::kSetUpInstaller) {
      item.Installer = std::string(field.Text());
      item.Param1 = field.getAttribute(names::kParam, "");
      item.InstallerBtnCaption = field.getAttribute(names::kCaption, "");
      item.InstallerBtnMinimize = IsMinimizeFlag(field.getAttribute(names::kMinimize, ""));
    } else if (name == names::kKeyGen) {
      item.KeyGen = std::string(field.Text());
      item.Param2 = field.getAttribute(names::kParam, "");
      item.KeyGenBtnCaption = field.getAttribute(names::kCaption, "");
      item.KeyGenBtnMinimize = IsMinimizeFlag(field.getAttribute(names::kMinimize, ""));
    } else if (name == names::kImagen) {
      item.Imagen = std::string(field.Text());
    } else if (name == names::kDescription) {
      item.Description = RemoveLineIndentation(field.Text(), 6);
    }
  }
  return item;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    const auto u = static_cast<unsigned char>(c);
    // ASCII and the Latin-1 letters of the ANSI code page the documents use.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
      c = static_cast<char>(u + 32);
  }
  return lower;
}

void ReadCategories(const clsXMLNode& root, MenuOpening* out) {
  const std::int32_t at = FindLast(root, names::kTabs);
  if (at == 0) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kNoTabs;
    throw Stop{p};
  }
  const clsXMLNode tabs = root.enumChild(at);
  for (std::int32_t c = 1; c <= tabs.ChildrenCount(); ++c) {
    const clsXMLNode node = tabs.enumChild(c);
    MenuCategory category;
    category.Caption = node.getAttribute(names::kCaption, "");
    std::set<std::string> titles;
    for (std::int32_t i = 1; i <= node.ChildrenCount(); ++i) {
      category.Items.push_back(ReadItem(node.enumChild(i)));
      const std::string& title = category.Items.back().Title;
      if (!titles.insert(Lower(title)).second) out->repeated_titles.push_back({c, i, title});
    }
    out->categories.push_back(std::move(category));
  }
}

OpeningProblem Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Stop& stop) {
    return stop.problem;
  } catch (const ParseError& e) {
    OpeningProblem p;
    p.kind = OpeningProblem::Kind::kSyntax;
    p.line = e.Line();
    p.column = e.Column();
    p.number = e.Number();
    p.description = e.Description();
    return p;
  }
}

}  // namespace

tDocConfig LauncherDefaultConfig() {
  tDocConfig c;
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
  opening.config = LauncherDefaultConfig();
  clsXMLParser parser;
  try {
    parser.ParseBytes(bytes);
  } catch (const ParseError&) {
    // Every step of the launcher parses anew and fails alike: it shows nothing.
    opening.config_problem = Describe(std::current_exception());
    opening.categories_problem = opening.config_problem;
    return opening;
  }
  const clsXMLNode root = parser.ParentNode();
  try {
    ReadConfig(root, &opening.config);
  } catch (const Stop&) {
    opening.config_problem = Describe(std::current_exception());
  }
  try {
    ReadCategories(root, &opening);
  } catch (const Stop&) {
    opening.categories_problem = Describe(std::current_exception());
  }
  return opening;
}

std::string RemoveLineIndentation(std::string_view text, int tabs) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    out.push_back(text[i]);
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
