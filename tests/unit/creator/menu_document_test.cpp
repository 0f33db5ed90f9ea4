/*
 * Checks BuildMenuDocument, which writes the menu document from a window configuration, a
 * CategoryStore and a code-page converter. It returns the bytes, the encoding used and an optional
 * refusal. When every text fits the converter, the document is ANSI. When any text misses, the
 * whole document is written as UTF-8 behind a byte-order mark. Values that would break the markup,
 * or that no encoding can hold, give no bytes and a refusal naming the slot, item, field, reason
 * and character. ToWindows1252 is passed as the converter so results follow one fixed code page,
 * and expected bytes come from fixture files.
 */
#include "creator/menu_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "creator/texts.h"
#include "document/utf8.h"

namespace {

// 0xD800 alone is half a surrogate pair, which neither the code page nor UTF-8 can hold.
const std::wstring kLoneSurrogate(1, static_cast<wchar_t>(0xD800));

using creator::BuildMenuDocument;
using creator::CategoryStore;
using creator::clsItems;
using creator::MenuField;
using creator::MenuRefusal;
using creator::tDocConfig;

// What Windows does with CP_ACP on a Western system: Windows-1252, and false
// for a character without a place there.
bool ToWindows1252(const std::wstring& text, std::string* out) {
  static const std::map<wchar_t, char> kHigh = {
      {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'}, {0x2026, '\x85'},
      {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'}, {0x2030, '\x89'}, {0x0160, '\x8A'},
      {0x2039, '\x8B'}, {0x0152, '\x8C'}, {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'},
      {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
      {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'}, {0x0153, '\x9C'},
      {0x017E, '\x9E'}, {0x0178, '\x9F'}};
  out->clear();
  bool all = true;
  // Characters below 0x80 and from 0xA0 to 0xFF map to the same byte. Others go through the table.
  // Anything else becomes '?' and makes the result false.
  for (wchar_t c : text) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out->push_back(static_cast<char>(c));
    } else if (auto it = kHigh.find(c); it != kHigh.end()) {
      out->push_back(it->second);
    } else {
      out->push_back('?');
      all = false;
    }
  }
  // In these tests a false result leads BuildMenuDocument to write the document as UTF-8 instead.
  return all;
}

// Reads a fixture whole and in binary, so line endings reach the byte comparison unchanged.
// CREATOR_FIXTURES is a macro naming the fixtures folder.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(CREATOR_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty window name and a two-line window text. Together with EdgeStore this must give the
// edge_cases.xml fixture.
tDocConfig EdgeConfig() {
  tDocConfig c;
  c.WindowName = L"";
  c.WindowBackColor = L"8000000F";
  c.TextForeColor = L"000000";
  c.WindowText = L"Bienvenido al menú\r\nElija un programa";
  c.UpperColor = L"808080";
  c.BottomColor = L"FFFFFF";
  c.BoxTextColor = L"C0C0C0";
  c.BorderColor = L"C0C0C0";
  c.TabStripBold = L"False";
  return c;
}

// The edge cases of the format in one store: both caption and minimise on the
// secondary button, only one of them, a three-line description, an empty
// category, an item with nothing but a title, an empty window title.
CategoryStore EdgeStore() {
  CategoryStore store;
  // Every character in this caption has a place in the table, so the edge document stays ANSI.
  store.AddFirstCategory(L"Juegos € y más");
  clsItems chess;
  chess.Title = L"Ajedrez";
  chess.Installer = L"juegos\\ajedrez\\setup.exe";
  chess.Param1 = L"/S";
  chess.Imagen = L"img\\ajedrez.png";
  chess.KeyGen = L"keygen.exe";
  chess.Param2 = L"-k";
  chess.KeyGenBtnCaption = L" Clave ";
  chess.KeyGenBtnMinimize = true;
  chess.Description = L"Línea uno\r\nLínea dos\r\nLínea tres";
  clsItems web;
  web.Title = L"Web";
  web.Installer = L"http://example.com";
  web.InstallerBtnCaption = L" Visitar ";
  web.InstallerBtnMinimize = true;
  web.KeyGenBtnCaption = L"Solo texto";
  clsItems tom;
  tom.Title = L"Tom & Jerry";
  tom.Installer = L"tom.exe";
  tom.KeyGen = L"www.example.com";
  tom.KeyGenBtnMinimize = true;
  tom.Description = L"&amp; sigue igual";
  for (const clsItems& item : {chess, web, tom}) {
    EXPECT_TRUE(creator::AddItemToCategory(store, 0, item));
  }
  // Slot 1 stays empty, and the bare item goes into slot 2 by its index.
  store.AppendCategory(L"Vacía");
  store.AppendCategory(L"Utilidades");
  clsItems bare;
  bare.Title = L"Uno";
  EXPECT_TRUE(creator::AddItemToCategory(store, 2, bare));
  return store;
}

TEST(MenuDocument, WritesTheModelByteForByte) {
  const auto written = BuildMenuDocument(EdgeConfig(), EdgeStore(), ToWindows1252);
  ASSERT_FALSE(written.refusal.has_value())
      << std::string(written.refusal->message.begin(), written.refusal->message.end());
  EXPECT_EQ(written.bytes, Fixture("edge_cases.xml"));
  EXPECT_EQ(written.encoding, document::TextEncoding::kAnsi);
}

// One character the code page lacks, wherever it stands, and the whole
// document is UTF-8 after its byte-order mark: the same lines, every text in
// UTF-8 (here the code page's own "€" and "í" as well).
TEST(MenuDocument, WritesUtf8WithAMarkWhenATextDoesNotFitTheCodePage) {
  // Each case puts one character the code page lacks somewhere different: the window name, a
  // category caption, an image path, a description (a character above U+FFFF) and a parameter.
  const std::function<void(tDocConfig&, CategoryStore&)> cases[] = {
      [](tDocConfig& c, CategoryStore&) { c.WindowName = L"Μενού"; },
      [](tDocConfig&, CategoryStore& s) { s.At(1).Caption = L"Пусто"; },
      [](tDocConfig&, CategoryStore& s) { s.At(2).Item(1)->Imagen = L"img\\猫.png"; },
      [](tDocConfig&, CategoryStore& s) { s.At(0).Item(1)->Description += L" \U0001F600"; },
      [](tDocConfig&, CategoryStore& s) { s.At(0).Item(3)->Param1 = L"/ελληνικά"; },
  };
  // Writes every text as UTF-8, giving the expected lines without the mark.
  const auto utf8_code_page = [](const std::wstring& text, std::string* out) {
    return document::WideToUtf8(text, out);
  };
  for (const auto& spoil : cases) {
    tDocConfig config = EdgeConfig();
    CategoryStore store = EdgeStore();
    spoil(config, store);
    const auto written = BuildMenuDocument(config, store, ToWindows1252);
    ASSERT_FALSE(written.refusal.has_value());
    EXPECT_EQ(written.encoding, document::TextEncoding::kUtf8);
    const auto same_lines = BuildMenuDocument(config, store, utf8_code_page);
    // The ANSI attempt is replaced entirely: the bytes equal the mark followed by the all-UTF-8
    // document.
    EXPECT_EQ(written.bytes, "\xEF\xBB\xBF" + same_lines.bytes);
    // The first category's name also fits the code page, yet it is still found in its UTF-8 form.
    EXPECT_NE(same_lines.bytes.find("Juegos \xE2\x82\xAC y m\xC3\xA1s"), std::string::npos);
  }
}

TEST(MenuDocument, EditedTitlesAndDeletedCategoriesAreWrittenAsTheyStand) {
  CategoryStore store = EdgeStore();
  store.At(0).Item(L"ajedrez")->Title = L"Ajedrez";  // edited to the same: no change
  store.AppendCategory(L"Borrada");
  // Appending and then deleting the last category leaves bytes equal to the original fixture.
  store.DeleteCategory(3);
  EXPECT_EQ(BuildMenuDocument(EdgeConfig(), store, ToWindows1252).bytes, Fixture("edge_cases.xml"));

  // The only category deleted: its released slot is still written, as an
  // empty category without a caption.
  CategoryStore lone;
  lone.AddFirstCategory(L"Juegos");
  creator::AddItemToCategory(lone, 0, clsItems{});
  lone.DeleteCategory(0);
  tDocConfig config{L"Mi CD",  L"0",      L"FFFFFF", L"",    L"808080",
                    L"000000", L"C0C0C0", L"C0C0C0", L"True"};
  EXPECT_EQ(BuildMenuDocument(config, lone, ToWindows1252).bytes,
            Fixture("released_only_category.xml"));
}

// Values that would make the document unreadable, or that no encoding can
// hold: nothing is written, and the author reads which field of which item of
// which category.
TEST(MenuDocument, RefusesWhatCannotBeWrittenNamingTheField) {
  // slot -1 marks the window's own fields, and item 0 a category's own field. message is compared
  // only where a case gives one.
  struct Case {
    const char* what;
    std::function<void(tDocConfig&, CategoryStore&)> spoil;
    long slot, item;
    MenuField field;
    MenuRefusal::Reason reason;
    std::wstring character;
    std::wstring message;
  };
  using R = MenuRefusal::Reason;
  const std::vector<Case> cases = {
      {"quote in a category's name",
       [](tDocConfig&, CategoryStore& s) { s.At(1).Caption = L"Vacía \"ya\""; }, 1, 0,
       MenuField::kCaption, R::kQuote, L"\"",
       L"El campo \"Nombre\" de la categoria \"Vacía \"ya\"\" contiene comillas dobles (\"), que "
       L"el archivo AutoRun.xml no admite en ese campo.\r\nCámbielo y vuelva a intentarlo."},
      {"quote in a parameter",
       [](tDocConfig&, CategoryStore& s) { s.At(0).Item(2)->Param1 = L"\"C:\\x\""; }, 0, 2,
       MenuField::kParam1, R::kQuote, L"\"",
       L"El campo \"Parametro (Botón primario)\" del Item \"Web\" de la categoria \"Juegos € y "
       L"más\" contiene comillas dobles (\"), que el archivo AutoRun.xml no admite en ese "
       L"campo.\r\nCámbielo y vuelva a intentarlo."},
      {"quote in the secondary caption",
       [](tDocConfig&, CategoryStore& s) { s.At(2).Item(1)->KeyGenBtnCaption = L"\""; }, 2, 1,
       MenuField::kKeyGenBtnCaption, R::kQuote, L"\"", L""},
      {"< in a title", [](tDocConfig&, CategoryStore& s) { s.At(0).Item(3)->Title = L"a<b"; }, 0, 3,
       MenuField::kTitle, R::kLessThan, L"<",
       L"El campo \"Titulo\" del Item \"a<b\" de la categoria \"Juegos € y más\" contiene el "
       L"carácter <, que el archivo AutoRun.xml no admite en ese campo.\r\nCámbielo y vuelva a "
       L"intentarlo."},
      {"< in a description",
       [](tDocConfig&, CategoryStore& s) { s.At(0).Item(1)->Description += L"\r\n<b>"; }, 0, 1,
       MenuField::kDescription, R::kLessThan, L"<", L""},
      {"< in the window text", [](tDocConfig& c, CategoryStore&) { c.WindowText = L"1 < 2"; }, -1,
       0, MenuField::kWindowText, R::kLessThan, L"<",
       L"El campo \"Texto de la Ventana\" de la Ventana principal contiene el carácter <, que el "
       L"archivo AutoRun.xml no admite en ese campo.\r\nCámbielo y vuelva a intentarlo."},
      {"quote in the window title", [](tDocConfig& c, CategoryStore&) { c.WindowName = L"\""; }, -1,
       0, MenuField::kWindowName, R::kQuote, L"\"", L""},
      {"half a surrogate pair, which no encoding holds",
       [](tDocConfig&, CategoryStore& s) {
         // The reason is kCodePage, not a markup reason, because no encoding can write this path.
         s.At(2).Item(1)->Imagen = L"img\\" + kLoneSurrogate + L".png";
       },
       2, 1, MenuField::kImagen, R::kCodePage, kLoneSurrogate,
       L"El campo \"Imagen\" del Item \"Uno\" de la categoria \"Utilidades\" contiene el carácter "
       L"\"" +
           kLoneSurrogate +
           L"\", que no se puede escribir en el archivo AutoRun.xml.\r\nCámbielo y vuelva a "
           L"intentarlo."},
      {"unwritable before quotes: the first field in document order wins",
       [](tDocConfig& c, CategoryStore& s) {
         c.WindowName = kLoneSurrogate;
         s.At(0).Caption = L"\"";
       },
       -1, 0, MenuField::kWindowName, R::kCodePage, kLoneSurrogate, L""},
      {"a character outside the code page does not let a quote through",
       [](tDocConfig& c, CategoryStore& s) {
         // Ω only moves the document to UTF-8, which is not a refusal. So the caption's quote in
         // slot 0 is what gets reported.
         c.WindowName = L"Ω";
         s.At(0).Caption = L"\"";
       },
       0, 0, MenuField::kCaption, R::kQuote, L"\"", L""},
  };
  for (const Case& c : cases) {
    tDocConfig config = EdgeConfig();
    CategoryStore store = EdgeStore();
    c.spoil(config, store);
    const auto written = BuildMenuDocument(config, store, ToWindows1252);
    // A refusal writes no bytes at all, not a partial document.
    EXPECT_TRUE(written.bytes.empty()) << c.what;
    ASSERT_TRUE(written.refusal.has_value()) << c.what;
    const MenuRefusal& r = *written.refusal;
    EXPECT_EQ(r.slot, c.slot) << c.what;
    EXPECT_EQ(r.item, c.item) << c.what;
    EXPECT_EQ(r.field, c.field) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
    EXPECT_EQ(r.character, c.character) << c.what;
    if (!c.message.empty()) {
      EXPECT_EQ(r.message, c.message) << c.what;
    }
  }
}

}  // namespace
