/*
 * Turns the wizard's configuration and category store into the bytes of the menu document, or into
 * a refusal with a message for the author. Every text is first converted to the ANSI code page
 * through the caller's to_ansi; if any field cannot be held there, all fields are converted again
 * to UTF-8. The converted values go to the document writer, whose own refusal (a quote or a '<' it
 * cannot write) is turned into the same MenuRefusal form. kFields links the three names of a
 * field: MenuField, the writer's name and the label the author reads.
 */
#include "creator/menu_document.h"

#include <cstring>
#include <vector>

#include "creator/texts.h"
#include "document/menu_writer.h"
#include "document/utf8.h"

namespace creator {

namespace {

struct FieldName {
  MenuField field;
  const char* writer;    // the name the document writer gives the field
  const wchar_t* label;  // what the author reads
};

// One row for each MenuField; NameOf and FieldOfWriterName search it in order.
constexpr FieldName kFields[] = {
    {MenuField::kWindowName, "WindowName", texts::kFieldWindowTitle},
    {MenuField::kWindowBackColor, "WindowBackColor", texts::kFieldWindowBackColor},
    {MenuField::kTextForeColor, "TextForeColor", texts::kFieldTextColor},
    {MenuField::kWindowText, "WindowText", texts::kFieldWindowText},
    {MenuField::kUpperColor, "UpperColor", texts::kFieldUpperColor},
    {MenuField::kBottomColor, "BottomColor", texts::kFieldBottomColor},
    {MenuField::kBoxTextColor, "BoxTextColor", texts::kFieldBoxTextColor},
    {MenuField::kBorderColor, "BorderColor", texts::kFieldBorderColor},
    {MenuField::kTabStripBold, "TabStripBold", texts::kFieldTabsBold},
    {MenuField::kCaption, "Caption", texts::kFieldCategoryName},
    {MenuField::kTitle, "Title", texts::kFieldTitle},
    {MenuField::kImagen, "Imagen", texts::kFieldImage},
    {MenuField::kInstaller, "Installer", texts::kFieldPrimaryPath},
    {MenuField::kParam1, "Param1", texts::kFieldPrimaryParam},
    {MenuField::kInstallerBtnCaption, "InstallerBtnCaption", texts::kFieldPrimaryCaption},
    {MenuField::kKeyGen, "KeyGen", texts::kFieldSecondaryPath},
    {MenuField::kParam2, "Param2", texts::kFieldSecondaryParam},
    {MenuField::kKeyGenBtnCaption, "KeyGenBtnCaption", texts::kFieldSecondaryCaption},
    {MenuField::kDescription, "Description", texts::kFieldDescription},
};

const FieldName& NameOf(MenuField field) {
  for (const FieldName& f : kFields) {
    if (f.field == field) return f;
  }
  // A field missing from the table is named as the window title.
  return kFields[0];
}

std::optional<MenuField> FieldOfWriterName(const std::string& name) {
  for (const FieldName& f : kFields) {
    if (name == f.writer) return f.field;
  }
  // nullopt for a name the table lacks; the caller then reports the window title field.
  return std::nullopt;
}

std::wstring Message(const MenuRefusal& r, const CategoryStore& store) {
  std::wstring m = texts::kMenuUnwritableField;
  m += NameOf(r.field).label;
  // A slot below 0 marks a configuration field; otherwise the category's caption is named,
  // preceded by the item's title when item is above 0 and the item is found.
  if (r.slot < 0) {
    m += texts::kMenuUnwritableOfWindow;
  } else {
    const clsCategories& category = store.Peek(r.slot);
    if (r.item > 0) {
      const clsItems* item = category.Item(r.item);
      m += texts::kMenuUnwritableOfItem;
      if (item) m += item->Title;
    }
    m += texts::kMenuUnwritableOfCategory;
    m += category.Caption;
    m += L'"';
  }
  switch (r.reason) {
    case MenuRefusal::Reason::kQuote:
      m += texts::kMenuUnwritableQuote;
      break;
    case MenuRefusal::Reason::kLessThan:
      m += texts::kMenuUnwritableLess;
      break;
    case MenuRefusal::Reason::kCodePage:
      m += texts::kMenuUnwritableCodePage;
      // The offending character, one UTF-16 unit or a surrogate pair, is put into the message.
      m += r.character;
      m += texts::kMenuUnwritableCodePageEnd;
      break;
  }
  m += texts::kMenuUnwritableEnd;
  return m;
}

// Converts field after field into one encoding, remembering the first one it
// cannot hold and which character of it.
class Converter {
 public:
  Converter(const ToAnsi& to_ansi, document::TextEncoding encoding)
      : to_ansi_(to_ansi), encoding_(encoding) {}

  std::string operator()(const std::wstring& text, long slot, long item, MenuField field) {
    std::string out;
    // Once a refusal is held, later fields are not converted and come back empty, so only the
    // first unwritable field is reported; such values are never written. A failed conversion
    // returns whatever out holds.
    if (refusal || Convert(text, &out)) return out;
    MenuRefusal r;
    r.slot = slot;
    r.item = item;
    r.field = field;
    r.reason = MenuRefusal::Reason::kCodePage;
    r.character = FirstUnwritable(text);
    refusal = std::move(r);
    return out;
  }

  std::optional<MenuRefusal> refusal;
  document::TextEncoding Encoding() const { return encoding_; }

 private:
  bool Convert(const std::wstring& text, std::string* out) const {
    // UTF-8 goes through document::WideToUtf8, the code page through the caller's to_ansi.
    return encoding_ == document::TextEncoding::kUtf8 ? document::WideToUtf8(text, out)
                                                      : to_ansi_(text, out);
  }

  std::wstring FirstUnwritable(const std::wstring& text) const {
    std::string ignored;
    // Each character is tried alone, a surrogate pair as one; the first that fails is returned,
    // e.g. "☃" from "Café ☃" with a code page lacking it. Empty when every character converts
    // alone.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A character outside the basic plane is two UTF-16 units.
      const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      const std::wstring one = text.substr(i, pair ? 2 : 1);
      if (!Convert(one, &ignored)) return one;
      // Skips the low half already tried with its pair.
      if (pair) ++i;
    }
    return {};
  }

  const ToAnsi& to_ansi_;
  document::TextEncoding encoding_;
};

// The model's texts as the document writer takes them, in one encoding.
struct DocumentValues {
  document::tDocConfig config;
  std::vector<document::MenuCategory> categories;
};

DocumentValues Convert(const tDocConfig& config, const CategoryStore& store, Converter& convert) {
  DocumentValues values;
  document::tDocConfig& c = values.config;
  // Configuration fields carry slot -1 and item 0, which Message reads as the window's.
  c.WindowName = convert(config.WindowName, -1, 0, MenuField::kWindowName);
  c.WindowBackColor = convert(config.WindowBackColor, -1, 0, MenuField::kWindowBackColor);
  c.TextForeColor = convert(config.TextForeColor, -1, 0, MenuField::kTextForeColor);
  c.WindowText = convert(config.WindowText, -1, 0, MenuField::kWindowText);
  c.UpperColor = convert(config.UpperColor, -1, 0, MenuField::kUpperColor);
  c.BottomColor = convert(config.BottomColor, -1, 0, MenuField::kBottomColor);
  c.BoxTextColor = convert(config.BoxTextColor, -1, 0, MenuField::kBoxTextColor);
  c.BorderColor = convert(config.BorderColor, -1, 0, MenuField::kBorderColor);
  c.TabStripBold = convert(config.TabStripBold, -1, 0, MenuField::kTabStripBold);

  for (long slot = 0; slot < store.SlotCount(); ++slot) {
    const clsCategories& category = store.Peek(slot);
    document::MenuCategory& out = values.categories.emplace_back();
    // Slots count from 0 and item positions from 1, as clsCategories::Item takes them; the caption
    // carries item 0.
    out.Caption = convert(category.Caption, slot, 0, MenuField::kCaption);
    for (long position = 1; position <= category.Count(); ++position) {
      const clsItems& item = *category.Item(position);
      auto field = [&](const std::wstring& text, MenuField f) {
        return convert(text, slot, position, f);
      };
      document::MenuItem& i = out.Items.emplace_back();
      i.Title = field(item.Title, MenuField::kTitle);
      i.Installer = field(item.Installer, MenuField::kInstaller);
      i.Param1 = field(item.Param1, MenuField::kParam1);
      i.InstallerBtnCaption = field(item.InstallerBtnCaption, MenuField::kInstallerBtnCaption);
      // The minimize flags are copied as they are and never pass through the converter.
      i.InstallerBtnMinimize = item.InstallerBtnMinimize;
      i.Imagen = field(item.Imagen, MenuField::kImagen);
      i.KeyGen = field(item.KeyGen, MenuField::kKeyGen);
      i.Param2 = field(item.Param2, MenuField::kParam2);
      i.KeyGenBtnCaption = field(item.KeyGenBtnCaption, MenuField::kKeyGenBtnCaption);
      i.KeyGenBtnMinimize = item.KeyGenBtnMinimize;
      i.Description = field(item.Description, MenuField::kDescription);
    }
  }
  return values;
}

}  // namespace

MenuDocument BuildMenuDocument(const tDocConfig& config, const CategoryStore& store,
                               const ToAnsi& to_ansi) {
  // The code page first, so that what fits it is written as it always was.
  Converter ansi(to_ansi, document::TextEncoding::kAnsi);
  Converter utf8(to_ansi, document::TextEncoding::kUtf8);
  Converter* chosen = &ansi;
  // The ANSI pass runs over every field; on a refusal its values, empty from the refused field on,
  // are dropped and the UTF-8 pass starts over from the model.
  DocumentValues values = Convert(config, store, ansi);
  if (ansi.refusal) {
    chosen = &utf8;
    values = Convert(config, store, utf8);
  }
  Converter& convert = *chosen;

  MenuDocument result;
  // The writer is reached only after a conversion without refusal; a UTF-8 refusal goes straight
  // to the message.
  if (!convert.refusal) {
    document::MenuDocumentBytes written =
        document::WriteMenuDocumentBytes(values.config, values.categories);
    if (!written.refusal) {
      result.encoding = convert.Encoding();
      // Only UTF-8 output is preceded by the byte order mark; ANSI bytes are moved as written.
      // encoding is set only on success.
      result.bytes = result.encoding == document::TextEncoding::kUtf8
                         ? std::string(document::kUtf8ByteOrderMark) + written.bytes
                         : std::move(written.bytes);
      return result;
    }
    const document::WriterRefusal& w = *written.refusal;
    MenuRefusal r;
    // The writer counts categories from 1 and the store's slots from 0, so category 1 is slot 0;
    // item is taken as it stands.
    r.slot = w.category - 1;
    r.item = w.item;
    r.field = FieldOfWriterName(w.field).value_or(MenuField::kWindowName);
    // '<' is a less-than refusal; any other character is reported as a quote.
    r.reason = w.character == '<' ? MenuRefusal::Reason::kLessThan : MenuRefusal::Reason::kQuote;
    r.character = std::wstring(1, static_cast<wchar_t>(w.character));
    convert.refusal = std::move(r);
  }
  // refusal is set on both paths that reach here: by a conversion, or by the writer just above.
  convert.refusal->message = Message(*convert.refusal, store);
  result.refusal = std::move(convert.refusal);
  return result;
}

}  // namespace creator
