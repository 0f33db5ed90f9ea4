#include "creator/menu_document.h"

#include <cstring>
#include <vector>

#include "creator/texts.h"
#include "document/menu_writer.h"

namespace creator {

namespace {

struct FieldName {
  MenuField field;
  const char* writer;    // the name the document writer gives the field
  const wchar_t* label;  // what the author reads
};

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
  return kFields[0];
}

std::optional<MenuField> FieldOfWriterName(const std::string& name) {
  for (const FieldName& f : kFields) {
    if (name == f.writer) return f.field;
  }
  return std::nullopt;
}

std::wstring Message(const MenuRefusal& r, const CategoryStore& store) {
  std::wstring m = texts::kMenuUnwritableField;
  m += NameOf(r.field).label;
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
      m += r.character;
      m += texts::kMenuUnwritableCodePageEnd;
      break;
  }
  m += texts::kMenuUnwritableEnd;
  return m;
}

// Converts field after field, remembering the first one the code page cannot
// hold and which character of it.
class Converter {
 public:
  explicit Converter(const ToAnsi& to_ansi) : to_ansi_(to_ansi) {}

  std::string operator()(const std::wstring& text, long slot, long item, MenuField field) {
    std::string out;
    if (refusal || to_ansi_(text, &out)) return out;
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

 private:
  std::wstring FirstUnwritable(const std::wstring& text) const {
    std::string ignored;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A character outside the basic plane is two UTF-16 units.
      const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      const std::wstring one = text.substr(i, pair ? 2 : 1);
      if (!to_ansi_(one, &ignored)) return one;
      if (pair) ++i;
    }
    return {};
  }

  const ToAnsi& to_ansi_;
};

}  // namespace

MenuDocument BuildMenuDocument(const tDocConfig& config, const CategoryStore& store,
                               const ToAnsi& to_ansi) {
  Converter ansi(to_ansi);
  document::tDocConfig c;
  c.WindowName = ansi(config.WindowName, -1, 0, MenuField::kWindowName);
  c.WindowBackColor = ansi(config.WindowBackColor, -1, 0, MenuField::kWindowBackColor);
  c.TextForeColor = ansi(config.TextForeColor, -1, 0, MenuField::kTextForeColor);
  c.WindowText = ansi(config.WindowText, -1, 0, MenuField::kWindowText);
  c.UpperColor = ansi(config.UpperColor, -1, 0, MenuField::kUpperColor);
  c.BottomColor = ansi(config.BottomColor, -1, 0, MenuField::kBottomColor);
  c.BoxTextColor = ansi(config.BoxTextColor, -1, 0, MenuField::kBoxTextColor);
  c.BorderColor = ansi(config.BorderColor, -1, 0, MenuField::kBorderColor);
  c.TabStripBold = ansi(config.TabStripBold, -1, 0, MenuField::kTabStripBold);

  std::vector<document::MenuCategory> categories;
  for (long slot = 0; slot < store.SlotCount(); ++slot) {
    const clsCategories& category = store.Peek(slot);
    document::MenuCategory& out = categories.emplace_back();
    out.Caption = ansi(category.Caption, slot, 0, MenuField::kCaption);
    for (long position = 1; position <= category.Count(); ++position) {
      const clsItems& item = *category.Item(position);
      auto field = [&](const std::wstring& text, MenuField f) {
        return ansi(text, slot, position, f);
      };
      document::MenuItem& i = out.Items.emplace_back();
      i.Title = field(item.Title, MenuField::kTitle);
      i.Installer = field(item.Installer, MenuField::kInstaller);
      i.Param1 = field(item.Param1, MenuField::kParam1);
      i.InstallerBtnCaption = field(item.InstallerBtnCaption, MenuField::kInstallerBtnCaption);
      i.InstallerBtnMinimize = item.InstallerBtnMinimize;
      i.Imagen = field(item.Imagen, MenuField::kImagen);
      i.KeyGen = field(item.KeyGen, MenuField::kKeyGen);
      i.Param2 = field(item.Param2, MenuField::kParam2);
      i.KeyGenBtnCaption = field(item.KeyGenBtnCaption, MenuField::kKeyGenBtnCaption);
      i.KeyGenBtnMinimize = item.KeyGenBtnMinimize;
      i.Description = field(item.Description, MenuField::kDescription);
    }
  }

  MenuDocument result;
  if (!ansi.refusal) {
    document::MenuDocumentBytes written = document::WriteMenuDocumentBytes(c, categories);
    if (!written.refusal) {
      result.bytes = std::move(written.bytes);
      return result;
    }
    const document::WriterRefusal& w = *written.refusal;
    MenuRefusal r;
    r.slot = w.category - 1;
    r.item = w.item;
    r.field = FieldOfWriterName(w.field).value_or(MenuField::kWindowName);
    r.reason = w.character == '<' ? MenuRefusal::Reason::kLessThan : MenuRefusal::Reason::kQuote;
    r.character = std::wstring(1, static_cast<wchar_t>(w.character));
    ansi.refusal = std::move(r);
  }
  ansi.refusal->message = Message(*ansi.refusal, store);
  result.refusal = std::move(ansi.refusal);
  return result;
}

}  // namespace creator
