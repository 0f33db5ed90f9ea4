// Any values for the writer: it refuses them, or the document it writes
// reads back to the same values (leading white space of element texts
// dropped, TABs removed from the window text and the description), and an
// author who opens it gets back what was written (leading white space
// dropped, colours in their text form) and, saving again, the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/colour.h"
#include "document/menu_opening.h"
#include "document/menu_rules.h"
#include "document/menu_writer.h"
#include "document/xml_parser.h"

namespace {

// Prints which read-back property failed before aborting, so the crash report names the mismatch.
void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz_menu_writer: %s\n", what);
    std::abort();
  }
}

// Example: two spaces then "ab" give "ab"; a text of only spaces, tabs and line breaks gives the
// empty string.
std::string LeadingWhiteDropped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The input split at each 0x01 byte; missing values are empty.
class Fields {
 public:
  // Example: the bytes a, 0x01, 0x01, b give the fields "a", "" and "b"; input without 0x01 is one
  // field, and empty input is one empty field.
  explicit Fields(std::string_view bytes) {
    std::size_t from = 0;
    for (std::size_t at; (at = bytes.find('\x01', from)) != std::string_view::npos; from = at + 1) {
      values_.emplace_back(bytes.substr(from, at - from));
    }
    values_.emplace_back(bytes.substr(from));
  }
  // Past the last field each call yields the empty string, so a short input still fills every
  // value.
  std::string Next() { return next_ < values_.size() ? values_[next_++] : std::string(); }
  bool Flag() {
    const std::string v = Next();
    // The lowest bit of the field's first byte decides; an empty field gives false.
    return !v.empty() && (v[0] & 1);
  }

 private:
  std::vector<std::string> values_;
  std::size_t next_ = 0;
};

// TAB removal is applied to both sides, so apart from TABs only the leading white space may
// differ.
void ExpectText(const document::clsXMLNode& node, const std::string& written, bool tabs_removed) {
  std::string expected = LeadingWhiteDropped(written);
  std::string read(node.Text());
  if (tabs_removed) {
    expected = document::RemoveTabs(expected);
    read = document::RemoveTabs(read);
  }
  Check(read == expected, "an element text reads back differently");
}

void ExpectButton(const document::clsXMLNode& node, const std::string& param,
                  const std::string& caption, bool minimize, const std::string& target) {
  // No field can hold 0x01, the byte the input is split at, so Param's default never matches and
  // Param must be written even when empty; Caption may be left out when empty.
  Check(node.getAttribute("Param", "\x01") == param, "Param reads back differently");
  Check(node.getAttribute("Caption", "") == caption, "Caption reads back differently");
  // Minimize is compared as IsMinimizeFlag reads it, not as text.
  Check(document::IsMinimizeFlag(node.getAttribute("Minimize", "")) == minimize,
        "Minimize reads back differently");
  ExpectText(node, target, false);
}

// What opening the written document gives back of `written` in the place
// of an element text: the parser drops its leading white space, the writer's
// indentation of its further lines goes.
std::string Opened(const std::string& written) { return LeadingWhiteDropped(written); }

// Dereferences the parse result; it is called only once every colour is known to parse.
std::string OpenedColour(const std::string& text, document::ColourPadding padding) {
  return document::FormatColour(*document::ParseColour(text), padding);
}

void CheckOpening(const std::string& bytes, const document::tDocConfig& config,
                  const document::MenuCategory& category) {
  const document::MenuOpening opened = document::OpenMenuDocument(bytes);
  Check(!opened.categories_problem, "a written document's categories do not open");
  Check(opened.categories.size() == 1 && opened.categories[0].Items.size() == 1,
        "the categories open differently");
  const document::MenuItem& item = category.Items[0];
  const document::MenuItem& got = opened.categories[0].Items[0];
  Check(opened.categories[0].Caption == category.Caption, "opened caption");
  // Element texts lose their leading white space on opening; the button settings below must come
  // back unchanged.
  Check(got.Title == Opened(item.Title) && got.Installer == Opened(item.Installer) &&
            got.Imagen == Opened(item.Imagen) && got.KeyGen == Opened(item.KeyGen) &&
            got.Description == Opened(item.Description),
        "an opened item text differs");
  Check(got.Param1 == item.Param1 && got.Param2 == item.Param2 &&
            got.InstallerBtnCaption == item.InstallerBtnCaption &&
            got.KeyGenBtnCaption == item.KeyGenBtnCaption &&
            got.InstallerBtnMinimize == item.InstallerBtnMinimize &&
            got.KeyGenBtnMinimize == item.KeyGenBtnMinimize,
        "an opened button setting differs");

  const std::string* colours[] = {&config.WindowBackColor, &config.TextForeColor,
                                  &config.UpperColor,      &config.BottomColor,
                                  &config.BoxTextColor,    &config.BorderColor};
  // The configuration opens only when the bold flag and all six colours parse, and any failure
  // must show up as config_problem.
  bool readable = document::ParseTabStripBold(Opened(config.TabStripBold)).has_value();
  for (const std::string* colour : colours) readable = readable && document::ParseColour(*colour);
  Check(readable == !opened.config_problem, "the configuration opens unlike the launcher reads it");
  if (readable) {
    constexpr auto kSix = document::ColourPadding::kOneDigitToSix;
    const document::tDocConfig& c = opened.config;
    Check(c.WindowName == config.WindowName && c.WindowText == Opened(config.WindowText),
          "opened window texts differ");
    // The window's back colour comes back formatted with no padding, the other five padded from
    // one digit to six.
    Check(
        c.WindowBackColor == OpenedColour(config.WindowBackColor, document::ColourPadding::kNone) &&
            c.TextForeColor == OpenedColour(config.TextForeColor, kSix) &&
            c.UpperColor == OpenedColour(config.UpperColor, kSix) &&
            c.BottomColor == OpenedColour(config.BottomColor, kSix) &&
            c.BoxTextColor == OpenedColour(config.BoxTextColor, kSix) &&
            c.BorderColor == OpenedColour(config.BorderColor, kSix),
        "opened colours differ");
    // The bold flag comes back as the text True or False, whatever spelling was written.
    Check(c.TabStripBold ==
              (*document::ParseTabStripBold(Opened(config.TabStripBold)) ? "True" : "False"),
          "opened bold flag differs");
  }

  // Saving what was opened, then opening and saving that, changes nothing.
  const auto saved = document::WriteMenuDocumentBytes(opened.config, opened.categories);
  // Whatever opening produced must be accepted by the writer.
  Check(!saved.refusal, "what was opened cannot be saved");
  const document::MenuOpening reopened = document::OpenMenuDocument(saved.bytes);
  // Only the second save is compared with the first; the first may differ from the fuzzed bytes.
  Check(document::WriteMenuDocumentBytes(reopened.config, reopened.categories).bytes == saved.bytes,
        "saving an opened document twice gives other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fields f(std::string_view(reinterpret_cast<const char*>(data), size));
  // Braced initialization evaluates its elements left to right, so nine fields are taken in the
  // order of tDocConfig's members.
  document::tDocConfig config{f.Next(), f.Next(), f.Next(), f.Next(), f.Next(),
                              f.Next(), f.Next(), f.Next(), f.Next()};
  document::MenuItem item;
  item.Title = f.Next();
  item.Installer = f.Next();
  item.Param1 = f.Next();
  item.InstallerBtnCaption = f.Next();
  item.InstallerBtnMinimize = f.Flag();
  item.Imagen = f.Next();
  item.KeyGen = f.Next();
  item.Param2 = f.Next();
  item.KeyGenBtnCaption = f.Next();
  item.KeyGenBtnMinimize = f.Flag();
  item.Description = f.Next();
  // One category holds the single item, and its caption is the last field taken.
  const std::vector<document::MenuCategory> categories = {{f.Next(), {item}}};

  const auto written = document::WriteMenuDocumentBytes(config, categories);
  // Refusing is an allowed outcome; only accepted values must read back.
  if (written.refusal) return 0;
  document::clsXMLParser parser;
  try {
    // Bytes the writer accepted must always parse; a ParseError aborts through Check.
    parser.ParseBytes(written.bytes);
  } catch (const document::ParseError&) {
    Check(false, "a written document does not parse");
  }
  const auto& root = parser.ParentNode();
  // Children are addressed from 1 here: the root's first child holds the configuration, its second
  // the categories.
  const auto& cfg = root.enumChild(1);
  // Window name and back colour share the first configuration element, fore colour and window text
  // the second, the four box colours the third, and the bold flag the fourth.
  Check(cfg.enumChild(1).getAttribute("Name", "\x01") == config.WindowName, "window name");
  Check(cfg.enumChild(1).getAttribute("BackColor", "\x01") == config.WindowBackColor, "back");
  Check(cfg.enumChild(2).getAttribute("ForeColor", "\x01") == config.TextForeColor, "fore");
  // The window text is compared with TABs removed on both sides.
  ExpectText(cfg.enumChild(2), config.WindowText, true);
  Check(cfg.enumChild(3).getAttribute("UpperColor", "\x01") == config.UpperColor, "upper");
  Check(cfg.enumChild(3).getAttribute("BottomColor", "\x01") == config.BottomColor, "bottom");
  Check(cfg.enumChild(3).getAttribute("TextColor", "\x01") == config.BoxTextColor, "text");
  Check(cfg.enumChild(3).getAttribute("BorderColor", "\x01") == config.BorderColor, "border");
  ExpectText(cfg.enumChild(4), config.TabStripBold, false);

  const auto& category = root.enumChild(2).enumChild(1);
  Check(category.getAttribute("Caption", "\x01") == categories[0].Caption, "caption");
  const auto& it = category.enumChild(1);
  // The item's children in order: title, installer button, picture, key button, description.
  ExpectText(it.enumChild(1), item.Title, false);
  ExpectButton(it.enumChild(2), item.Param1, item.InstallerBtnCaption, item.InstallerBtnMinimize,
               item.Installer);
  ExpectText(it.enumChild(3), item.Imagen, false);
  ExpectButton(it.enumChild(4), item.Param2, item.KeyGenBtnCaption, item.KeyGenBtnMinimize,
               item.KeyGen);
  // The description is compared with TABs removed, like the window text.
  ExpectText(it.enumChild(5), item.Description, true);

  // After the raw read-back, the same bytes go through the creator's opening and two saves.
  CheckOpening(written.bytes, config, categories[0]);
  return 0;
}
