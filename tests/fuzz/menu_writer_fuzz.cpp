// Any values for the writer: it refuses them, or the document it writes
// reads back to the same values (leading white space of element texts
// dropped, TABs removed from the window text and the description).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/menu_rules.h"
#include "document/menu_writer.h"
#include "document/xml_parser.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz_menu_writer: %s\n", what);
    std::abort();
  }
}

std::string LeadingWhiteDropped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The input split at each 0x01 byte; missing values are empty.
class Fields {
 public:
  explicit Fields(std::string_view bytes) {
    std::size_t from = 0;
    for (std::size_t at; (at = bytes.find('\x01', from)) != std::string_view::npos; from = at + 1) {
      values_.emplace_back(bytes.substr(from, at - from));
    }
    values_.emplace_back(bytes.substr(from));
  }
  std::string Next() { return next_ < values_.size() ? values_[next_++] : std::string(); }
  bool Flag() {
    const std::string v = Next();
    return !v.empty() && (v[0] & 1);
  }

 private:
  std::vector<std::string> values_;
  std::size_t next_ = 0;
};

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
  Check(node.getAttribute("Param", "\x01") == param, "Param reads back differently");
  Check(node.getAttribute("Caption", "") == caption, "Caption reads back differently");
  Check(document::IsMinimizeFlag(node.getAttribute("Minimize", "")) == minimize,
        "Minimize reads back differently");
  ExpectText(node, target, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fields f(std::string_view(reinterpret_cast<const char*>(data), size));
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
  const std::vector<document::MenuCategory> categories = {{f.Next(), {item}}};

  const auto written = document::WriteMenuDocumentBytes(config, categories);
  if (written.refusal) return 0;
  document::clsXMLParser parser;
  try {
    parser.ParseBytes(written.bytes);
  } catch (const document::ParseError&) {
    Check(false, "a written document does not parse");
  }
  const auto& root = parser.ParentNode();
  const auto& cfg = root.enumChild(1);
  Check(cfg.enumChild(1).getAttribute("Name", "\x01") == config.WindowName, "window name");
  Check(cfg.enumChild(1).getAttribute("BackColor", "\x01") == config.WindowBackColor, "back");
  Check(cfg.enumChild(2).getAttribute("ForeColor", "\x01") == config.TextForeColor, "fore");
  ExpectText(cfg.enumChild(2), config.WindowText, true);
  Check(cfg.enumChild(3).getAttribute("UpperColor", "\x01") == config.UpperColor, "upper");
  Check(cfg.enumChild(3).getAttribute("BottomColor", "\x01") == config.BottomColor, "bottom");
  Check(cfg.enumChild(3).getAttribute("TextColor", "\x01") == config.BoxTextColor, "text");
  Check(cfg.enumChild(3).getAttribute("BorderColor", "\x01") == config.BorderColor, "border");
  ExpectText(cfg.enumChild(4), config.TabStripBold, false);

  const auto& category = root.enumChild(2).enumChild(1);
  Check(category.getAttribute("Caption", "\x01") == categories[0].Caption, "caption");
  const auto& it = category.enumChild(1);
  ExpectText(it.enumChild(1), item.Title, false);
  ExpectButton(it.enumChild(2), item.Param1, item.InstallerBtnCaption, item.InstallerBtnMinimize,
               item.Installer);
  ExpectText(it.enumChild(3), item.Imagen, false);
  ExpectButton(it.enumChild(4), item.Param2, item.KeyGenBtnCaption, item.KeyGenBtnMinimize,
               item.KeyGen);
  ExpectText(it.enumChild(5), item.Description, true);
  return 0;
}
