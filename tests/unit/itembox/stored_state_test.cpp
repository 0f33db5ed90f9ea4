/*
 * Checks how item box properties are kept as keyed values. ItemBoxState holds values under
 * case-insensitive keys and drops any value equal to its default. SaveState and LoadState convert
 * a property set to such a state and back for each variant, and each variant keeps only its own
 * subset. PropertiesForCopy builds the properties a copied box starts from. The description is
 * never kept.
 */
#include "itembox/stored_state.h"

#include <gtest/gtest.h>

namespace {

using itembox::ItemBoxProperties;
using itembox::ItemBoxState;
using itembox::LoadState;
using itembox::SaveState;
using itembox::StoredValue;
using itembox::Variant;

TEST(StoredState, KeysIgnoreCaseAndDefaultsAreNotKept) {
  ItemBoxState state;
  state.Write("Param1", std::wstring(L"/S"), std::wstring());
  EXPECT_EQ(state.Read("param1", std::wstring()), StoredValue(std::wstring(L"/S")));
  state.Write("PARAM1", std::wstring(L"/Q"), std::wstring());
  EXPECT_EQ(state.size(), 1u);
  EXPECT_EQ(state.Read("Param1", std::wstring()), StoredValue(std::wstring(L"/Q")));

  state.Write("param1", std::wstring(), std::wstring());  // back to its default
  EXPECT_FALSE(state.Has("Param1"));
  EXPECT_EQ(state.Read("Style", std::int32_t{7}), StoredValue(std::int32_t{7}));
  // A string written against an integer default leaves Read with nothing usable, so Read returns
  // the default 7.
  state.Write("Style", std::wstring(L"x"), std::int32_t{0});
  EXPECT_EQ(state.Read("Style", std::int32_t{7}), StoredValue(std::int32_t{7}));  // wrong kind
}

TEST(StoredState, ANewBoxStoresNothing) {
  // Default properties give an empty state for both variants, because every value equals its
  // default.
  EXPECT_EQ(SaveState(ItemBoxProperties{}, Variant::kLauncher).size(), 0u);
  EXPECT_EQ(SaveState(ItemBoxProperties{}, Variant::kCreator).size(), 0u);
}

// The key test below finds all sixteen launcher keys written for this set. So each of those fields
// differs from its default here, including the empty go caption and a header dark colour of 0.
ItemBoxProperties Changed() {
  ItemBoxProperties p;
  p.HeaderLightColor = 0x8000000F;
  p.HeaderDarkColor = 0;
  p.BorderColor = 0x00FF00;
  p.TextColor = 0xC0C0C0;
  p.BackLightColor = 1;
  p.BackDarkColor = 2;
  p.Caption = L"Juegos \u00e1";
  p.Style = 3;
  p.Theme = 1;
  p.BtnSecEna = -1;
  p.BtnGoCaption = L"";
  p.BtnSecCaption = L" Serial ";
  p.EXE1 = L"D:\\\u0416\\setup.exe";
  p.EXE2 = L"www.example.org";
  p.Param1 = L"/S";
  p.Param2 = L"-x";
  p.Minimized1 = true;
  p.Minimized2 = true;
  return p;
}

TEST(StoredState, EveryPropertyButTheDescriptionSurvivesARoundTrip) {
  ItemBoxProperties p = Changed();
  p.Info = L"texto";
  const ItemBoxProperties launcher =
      LoadState(SaveState(p, Variant::kLauncher), Variant::kLauncher);
  const ItemBoxProperties fresh;
  EXPECT_EQ(launcher.HeaderLightColor, 0x8000000Fu);
  EXPECT_EQ(launcher.HeaderDarkColor, 0u);
  EXPECT_EQ(launcher.BorderColor, 0x00FF00u);
  EXPECT_EQ(launcher.TextColor, 0xC0C0C0u);
  EXPECT_EQ(launcher.Caption, p.Caption);
  EXPECT_EQ(launcher.Style, 3);
  EXPECT_EQ(launcher.Theme, 1);
  EXPECT_EQ(launcher.BtnSecEna, -1);
  EXPECT_EQ(launcher.BtnGoCaption, L"");
  EXPECT_EQ(launcher.BtnSecCaption, L" Serial ");
  EXPECT_EQ(launcher.EXE1, p.EXE1);
  EXPECT_EQ(launcher.EXE2, p.EXE2);
  EXPECT_EQ(launcher.Param1, L"/S");
  EXPECT_EQ(launcher.Param2, L"-x");
  EXPECT_TRUE(launcher.Minimized1);
  EXPECT_TRUE(launcher.Minimized2);
  EXPECT_EQ(launcher.Info, L"");
  // The launcher copy has no body colours; the creator copy no parameters or flags.
  EXPECT_EQ(launcher.BackLightColor, fresh.BackLightColor);

  // The creator keeps the body colours but drops the parameters and minimise flags, so those come
  // back at their fresh defaults.
  const ItemBoxProperties creator = LoadState(SaveState(p, Variant::kCreator), Variant::kCreator);
  EXPECT_EQ(creator.BackLightColor, 1u);
  EXPECT_EQ(creator.BackDarkColor, 2u);
  EXPECT_EQ(creator.Caption, p.Caption);
  EXPECT_EQ(creator.Param1, L"");
  EXPECT_FALSE(creator.Minimized1);
  EXPECT_EQ(creator.Info, L"");
}

TEST(StoredState, StoredKeysAreTheDocumentedOnes) {
  const ItemBoxState state = SaveState(Changed(), Variant::kLauncher);
  // Keys need not match field names: Param1 is stored as param1 and Minimized1 as MinimizeIt1. The
  // lowercase first key also exercises case-insensitive lookup.
  for (const char* key : {"headerlightcolor", "HeaderDarkColor", "BorderColor", "TextColor",
                          "Caption", "Style", "Theme", "BtnSecEna", "BtnGoCaption", "BtnSecCaption",
                          "EXE1", "EXE2", "param1", "param2", "MinimizeIt1", "MinimizeIt2"}) {
    EXPECT_TRUE(state.Has(key)) << key;
  }
  EXPECT_FALSE(state.Has("Info"));
  EXPECT_FALSE(state.Has("BackLightColor"));
  EXPECT_EQ(state.size(), 16u);
}

TEST(StoredState, ACopyCarriesTheTemplateButNotItsDescription) {
  ItemBoxProperties shown =
      itembox::LoadState(itembox::LauncherTemplateState(), Variant::kLauncher);
  shown.HeaderLightColor = 0x00E0E0E0;  // what a document's ItemBox sets
  shown.TextColor = 0x00808080;
  shown.Info = L"descripci\u00f3n";
  const ItemBoxProperties copy =
      itembox::PropertiesForCopy(SaveState(shown, Variant::kLauncher), Variant::kLauncher);
  EXPECT_EQ(copy.HeaderLightColor, 0x00E0E0E0u);
  EXPECT_EQ(copy.HeaderDarkColor, 0u);  // theme 1
  EXPECT_EQ(copy.BorderColor, 0xC0C0C0u);
  EXPECT_EQ(copy.TextColor, 0x808080u);
  EXPECT_EQ(copy.Theme, 1);
  EXPECT_EQ(copy.Style, 0);
  EXPECT_EQ(copy.Caption, L"");  // the template box has no title of its own
  EXPECT_EQ(copy.BtnGoCaption, L" Instalar ");
  EXPECT_EQ(copy.BtnSecCaption, L" KeyGen ");
  EXPECT_EQ(copy.Info, L"");

  ItemBoxState with_description;
  with_description.Write("Info", std::wstring(L"x"), std::wstring());
  // Even a state that holds Info gives the copy an empty description.
  EXPECT_EQ(itembox::PropertiesForCopy(with_description, Variant::kLauncher).Info, L"");
}

}  // namespace
