/*
 * Builds the menu document as one byte string by plain concatenation. WriteMenuDocumentBytes first
 * runs FindRefusal over every value, in the same order the writer emits them. Only when nothing is
 * refused does it append the fixed skeleton line by line, so a refused result carries no bytes.
 * Values are spliced in unescaped, which is why a double quote in an attribute value or a "<" in
 * element text must be caught beforehand. Multi-line texts pass through ContinueLines so that
 * their later lines keep the TAB indentation.
 */
#include "document/menu_writer.h"

namespace document {

namespace {

constexpr const char* kNewline = "\r\n";

// Every CR LF of a multi-line text continues on a line indented by `tabs`.
std::string ContinueLines(const std::string& text, int tabs) {
  // With tabs 5, "a\r\nb" becomes "a\r\n" followed by five TABs and "b"; a lone CR or LF is left
  // as it is.
  const std::string continuation = kNewline + std::string(static_cast<std::size_t>(tabs), '\t');
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  // Each search resumes two bytes past the match, just after its LF.
  for (std::size_t at; (at = text.find(kNewline, from)) != std::string::npos; from = at + 2) {
    out.append(text, from, at - from);
    out += continuation;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Throws nothing: collects the first refusal, in document order.
class Checker {
 public:
  void Attribute(int category, int item, const char* field, const std::string& value,
                 const std::string* category_caption, const std::string* item_title) {
    Check(category, item, field, value, '"', category_caption, item_title);
  }
  void Text(int category, int item, const char* field, const std::string& value,
            const std::string* category_caption, const std::string* item_title) {
    Check(category, item, field, value, '<', category_caption, item_title);
  }
  std::optional<WriterRefusal> refusal;

 private:
  void Check(int category, int item, const char* field, const std::string& value, char bad,
             const std::string* category_caption, const std::string* item_title) {
    // Once a refusal is held, later calls do nothing, so the first offending value in check order
    // is the one reported.
    if (refusal || value.find(bad) == std::string::npos) return;
    WriterRefusal r;
    r.category = category;
    r.item = item;
    r.field = field;
    r.character = bad;
    std::string where;
    // Category 0 marks a configuration field; otherwise item 0 marks the category's caption. The
    // caption and title pointers are dereferenced only on these branches, so configuration calls
    // may pass null for both.
    if (category == 0) {
      where = "de la configuraci\xF3n";
    } else {
      if (item != 0) where = "del Item " + std::to_string(item) + " (\"" + *item_title + "\") ";
      where +=
          "de la categor\xED"
          "a " +
          std::to_string(category) + " (\"" + *category_caption + "\")";
    }
    // The message names the field, where it sits and the refused character, built from bytes in
    // the ANSI code page as WriterRefusal::message expects.
    r.message = "No se puede guardar el documento: el campo " + r.field + " " + where +
                " contiene el car\xE1"
                "cter " +
                std::string(1, bad) + ", que el documento no admite.";
    refusal = std::move(r);
  }
};

std::optional<WriterRefusal> FindRefusal(const tDocConfig& config,
                                         const std::vector<MenuCategory>& categories) {
  Checker c;
  c.Attribute(0, 0, "WindowName", config.WindowName, nullptr, nullptr);
  c.Attribute(0, 0, "WindowBackColor", config.WindowBackColor, nullptr, nullptr);
  c.Attribute(0, 0, "TextForeColor", config.TextForeColor, nullptr, nullptr);
  c.Text(0, 0, "WindowText", config.WindowText, nullptr, nullptr);
  c.Attribute(0, 0, "UpperColor", config.UpperColor, nullptr, nullptr);
  c.Attribute(0, 0, "BottomColor", config.BottomColor, nullptr, nullptr);
  c.Attribute(0, 0, "BoxTextColor", config.BoxTextColor, nullptr, nullptr);
  c.Attribute(0, 0, "BorderColor", config.BorderColor, nullptr, nullptr);
  c.Text(0, 0, "TabStripBold", config.TabStripBold, nullptr, nullptr);
  // The loop conditions stop at the first refusal; Checker would ignore later values anyway.
  for (std::size_t ci = 0; ci < categories.size() && !c.refusal; ++ci) {
    const MenuCategory& category = categories[ci];
    // Positions are reported from 1, which leaves 0 free to mean the configuration or a category's
    // own caption.
    const int cn = static_cast<int>(ci) + 1;
    const std::string* caption = &category.Caption;
    // The caption is checked before any of its items, matching where it appears in the written
    // document.
    c.Attribute(cn, 0, "Caption", category.Caption, caption, nullptr);
    for (std::size_t ii = 0; ii < category.Items.size() && !c.refusal; ++ii) {
      const MenuItem& item = category.Items[ii];
      const int in = static_cast<int>(ii) + 1;
      const std::string* title = &item.Title;
      c.Text(cn, in, "Title", item.Title, caption, title);
      c.Attribute(cn, in, "Param1", item.Param1, caption, title);
      c.Attribute(cn, in, "InstallerBtnCaption", item.InstallerBtnCaption, caption, title);
      c.Text(cn, in, "Installer", item.Installer, caption, title);
      c.Text(cn, in, "Imagen", item.Imagen, caption, title);
      c.Attribute(cn, in, "Param2", item.Param2, caption, title);
      c.Attribute(cn, in, "KeyGenBtnCaption", item.KeyGenBtnCaption, caption, title);
      c.Text(cn, in, "KeyGen", item.KeyGen, caption, title);
      c.Text(cn, in, "Description", item.Description, caption, title);
    }
  }
  return c.refusal;
}

// The two button lines: Param always; Caption and Minimize only when set.
// Existing documents carry one blank before "<KeyGen" when both are set, and
// written documents are compared byte for byte, so it stays.
enum class BlankWhenBoth { kNo, kYes };
// Writes one SetUpInstaller or KeyGen line. Param is written even when empty, Caption only when
// not empty, and Minimize only as "True", which IsMinimizeFlag reads back as true. The line
// supplies its own CR LF because it is appended directly to `out`.
void ButtonLine(const char* element, const std::string& param, const std::string& caption,
                bool minimize, const std::string& target, BlankWhenBoth blank, std::string* out) {
  *out += "\t\t\t\t";
  // Only KeyGen asks for the blank; with caption "Run" and minimize set, its line begins with four
  // TABs, a space and "<KeyGen".
  if (blank == BlankWhenBoth::kYes && !caption.empty() && minimize) *out += ' ';
  *out += '<';
  *out += element;
  *out += " Param=\"" + param + "\"";
  if (!caption.empty()) *out += " Caption=\"" + caption + "\"";
  if (minimize) *out += " Minimize=\"True\"";
  *out += ">" + target + "</" + element + ">" + kNewline;
}

}  // namespace

MenuDocumentBytes WriteMenuDocumentBytes(const tDocConfig& config,
                                         const std::vector<MenuCategory>& categories) {
  MenuDocumentBytes result;
  // The check runs before any byte is written, so a refusal leaves `bytes` empty instead of partly
  // filled.
  result.refusal = FindRefusal(config, categories);
  if (result.refusal) return result;

  std::string& out = result.bytes;
  auto line = [&out](const std::string& text) {
    out += text;
    out += kNewline;
  };
  line("<?xml version=\"1.0\"?>");
  line("<AutoRun>");
  line("\t<Config>");
  line("\t\t<Window Name=\"" + config.WindowName + "\" BackColor=\"" + config.WindowBackColor +
       "\" />");
  line("\t\t<Text ForeColor=\"" + config.TextForeColor + "\">" +
       ContinueLines(config.WindowText, 5) + "</Text>");
  line("\t\t<ItemBox UpperColor=\"" + config.UpperColor + "\" BottomColor=\"" + config.BottomColor +
       "\" TextColor=\"" + config.BoxTextColor + "\" BorderColor=\"" + config.BorderColor +
       "\" />");
  // Written as held; the creator holds "True" or "False", which ParseTabStripBold accepts.
  line("\t\t<TabStripBold>" + config.TabStripBold + "</TabStripBold>");
  line("\t</Config>");
  line("\t<Tabs>");
  // A category without items still gets its Category element, holding no Item elements.
  for (const MenuCategory& category : categories) {
    line("\t\t<Category Caption=\"" + category.Caption + "\">");
    for (const MenuItem& item : category.Items) {
      line("\t\t\t<Item>");
      line("\t\t\t\t<Name>" + item.Title + "</Name>");
      ButtonLine("SetUpInstaller", item.Param1, item.InstallerBtnCaption, item.InstallerBtnMinimize,
                 item.Installer, BlankWhenBoth::kNo, &out);
      line("\t\t\t\t<Imagen>" + item.Imagen + "</Imagen>");
      ButtonLine("KeyGen", item.Param2, item.KeyGenBtnCaption, item.KeyGenBtnMinimize, item.KeyGen,
                 BlankWhenBoth::kYes, &out);
      line("\t\t\t\t<description>" + ContinueLines(item.Description, 6) + "</description>");
      line("\t\t\t</Item>");
    }
    line("\t\t</Category>");
  }
  line("\t</Tabs>");
  line("</AutoRun>");
  return result;
}

}  // namespace document
