/*
 * Checks how one item read from a menu document becomes a filled launcher box. Fill wraps the
 * item's fields in a minimal document, reads them with document::ReadItems and copies the launcher
 * template's properties. It then hands both, with a test context, to launcher::FillBox. Because
 * the context decides whether a file exists by its name, the picture tests can pick which files
 * load. The last test checks where ItemBoxPlace puts numbered boxes.
 */
#include "launcher/box_fill.h"

#include <gtest/gtest.h>

#include "itembox/stored_state.h"

namespace {

// Widening copies each byte into one wide character, which is enough for the ASCII fields used
// here. exists reports any path containing "missing" as absent.
launcher::FillContext Context(std::wstring folder) {
  launcher::FillContext c;
  c.launcher_folder = std::move(folder);
  c.widen = [](std::string_view s) { return std::wstring(s.begin(), s.end()); };
  c.exists = [](const std::wstring& path) { return path.find(L"missing") == std::wstring::npos; };
  return c;
}

// The document has one category holding one item. Tabs is AutoRun's first child, so ReadItems gets
// tabs index 1 and category 0. Every joined path in these tests starts with the default folder.
launcher::FilledBox Fill(const std::string& item, const std::wstring& folder = L"D:\\menu") {
  std::string doc =
      "<AutoRun><Tabs><Category><Item>" + item + "</Item></Category></Tabs></AutoRun>";
  auto reading = document::ReadItems(doc, 1, 0);
  EXPECT_FALSE(reading.error);
  auto copy =
      itembox::PropertiesForCopy(itembox::LauncherTemplateState(), itembox::Variant::kLauncher);
  return launcher::FillBox(copy, reading.items.at(0), Context(folder));
}

TEST(FillBox, StartsFromTheTemplateAndJoinsPathsToTheLauncherFolder) {
  auto box = Fill(
      "<Name>Juego</Name><SetUpInstaller Param=\"/S\">setup\\go.exe</SetUpInstaller>"
      "<KeyGen Param=\"-x\">www.example.org</KeyGen><Imagen>img\\a.png</Imagen>");
  EXPECT_EQ(box.props.Caption, L"Juego");
  EXPECT_EQ(box.props.EXE1, L"D:\\menu\\setup\\go.exe");
  EXPECT_EQ(box.props.Param1, L"/S");
  // The item gives no Caption attribute, so the primary button keeps the template's caption.
  EXPECT_EQ(box.props.BtnGoCaption, L" Instalar ");
  EXPECT_EQ(box.props.EXE2, L"www.example.org");
  // A web address in KeyGen keeps the template's empty parameter even though Param is given.
  EXPECT_EQ(box.props.Param2, L"");
  // 0 means the secondary button is shown, as ReadItems sets it for a KeyGen that has text.
  EXPECT_EQ(box.props.BtnSecEna, 0);
  EXPECT_EQ(box.props.BtnSecCaption, L" KeyGen ");
  EXPECT_EQ(box.props.HeaderLightColor, 8421504u);  // the template's theme
  EXPECT_EQ(box.props.Info, L"");
  EXPECT_EQ(box.pictures, std::vector<std::wstring>{L"D:\\menu\\img\\a.png"});

  // Without a Name element the caption is left empty.
  auto untitled = Fill("<description>d</description>");
  EXPECT_EQ(untitled.props.Caption, L"");
  EXPECT_EQ(untitled.props.Info, L"d");
}

TEST(FillBox, DriveRootDoublesTheSeparatorAndEmptyPrimaryIsTheFolderItself) {
  auto box = Fill("<SetUpInstaller Param=\"\"></SetUpInstaller>", L"R:\\");
  EXPECT_EQ(box.props.EXE1, L"R:\\\\");
  auto other = Fill("<SetUpInstaller Param=\"\">a.exe</SetUpInstaller>", L"R:\\");
  EXPECT_EQ(other.props.EXE1, L"R:\\\\a.exe");
}

TEST(FillBox, EveryPictureThatExistsIsLoadedInDocumentOrder) {
  // Only pictures whose joined path exists are kept. The extension is not checked, so a.exe and
  // b.txt load too.
  EXPECT_TRUE(Fill("<Imagen>missing.png</Imagen>").pictures.empty());
  EXPECT_TRUE(Fill("<Imagen></Imagen>").pictures.empty());
  // Two icons given both draw, the later over the earlier.
  EXPECT_EQ(
      Fill("<Imagen>a.exe</Imagen><Imagen>missing.gif</Imagen><Imagen>b.txt</Imagen>"
           "<Imagen>a.png</Imagen>")
          .pictures,
      (std::vector<std::wstring>{L"D:\\menu\\a.exe", L"D:\\menu\\b.txt", L"D:\\menu\\a.png"}));
}

TEST(FillBox, LaterFieldsOverrideEarlierOnes) {
  auto box = Fill(
      "<KeyGen Caption=\"K\" Minimize=\"True\">k.exe</KeyGen><KeyGen></KeyGen>"
      "<Name>a</Name><Name>b</Name>");
  EXPECT_EQ(box.props.BtnSecEna, 1);
  // The second, empty KeyGen hides the button and clears the Minimized2 that the first one set.
  EXPECT_FALSE(box.props.Minimized2);
  EXPECT_EQ(box.props.BtnSecCaption, L"K");  // an empty KeyGen leaves the caption alone
  EXPECT_EQ(box.props.Caption, L"b");
}

// Boxes are numbered from 1, odd numbers in the left column and even numbers in the right. The
// expected values fit 5535 = 360 + 4815 + 360 and a row step of 2435 = 1935 + 500, so box 40 sits
// at 240 + 19 × 2435 = 46505.
TEST(ItemBoxPlace, TwoColumnsRowAfterRow) {
  const struct {
    int number, left, top;
  } cases[] = {{1, 360, 240},   {2, 5535, 240}, {3, 360, 2675},
               {4, 5535, 2675}, {5, 360, 5110}, {40, 5535, 46505}};
  for (const auto& c : cases) {
    auto at = launcher::ItemBoxPlace(c.number, 4815, 1935);
    EXPECT_EQ(at.left, c.left) << c.number;
    EXPECT_EQ(at.top, c.top) << c.number;
  }
}

}  // namespace
