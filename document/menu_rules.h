// The menu document's names and the rules by which its values are read:
// shared by the launcher's reader and the creator's writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace document {

// Element and attribute names. Elements are compared exactly, attributes
// ignoring letter case (clsXMLNode::getAttribute).
namespace names {
constexpr std::string_view kAutoRun = "AutoRun";
constexpr std::string_view kConfig = "Config";
constexpr std::string_view kWindow = "Window";
constexpr std::string_view kText = "Text";
constexpr std::string_view kItemBox = "ItemBox";
constexpr std::string_view kTabStripBold = "TabStripBold";
constexpr std::string_view kTabs = "Tabs";
constexpr std::string_view kCategory = "Category";
constexpr std::string_view kItem = "Item";
constexpr std::string_view kName = "Name";
constexpr std::string_view kSetUpInstaller = "SetUpInstaller";
constexpr std::string_view kImagen = "Imagen";
constexpr std::string_view kKeyGen = "KeyGen";
constexpr std::string_view kDescription = "description";

constexpr std::string_view kNameAttribute = "Name";
constexpr std::string_view kBackColor = "BackColor";
constexpr std::string_view kForeColor = "ForeColor";
constexpr std::string_view kUpperColor = "UpperColor";
constexpr std::string_view kBottomColor = "BottomColor";
constexpr std::string_view kTextColor = "TextColor";
constexpr std::string_view kBorderColor = "BorderColor";
constexpr std::string_view kCaption = "Caption";
constexpr std::string_view kParam = "Param";
constexpr std::string_view kMinimize = "Minimize";
}  // namespace names

// TabStripBold: "True" or "False" in any letter case, or a decimal number (0
// is false, any other value true); nullopt for any other text, which is an
// error of the configuration step.
std::optional<bool> ParseTabStripBold(std::string_view text);

// Minimize: true only for exactly "True" or "true"; anything else, and a
// missing attribute, mean false.
bool IsMinimizeFlag(std::string_view text);

// A KeyGen text that is used as it is instead of being joined to the
// launcher's folder: it starts with "www", "http://", "https://" or "ftp."
// (exact and case-sensitive).
bool IsAddress(std::string_view text);

// folder + "\" + relative, without looking at a separator already there.
std::string JoinPath(std::string_view folder, std::string_view relative);

// The tab of a category without a caption, as document text (it is the same
// in every code page).
inline constexpr char kUntitledCategory[] = "Indefinido";

// Text and description lose every TAB: the creator's indentation of their
// further lines, and TABs the author typed.
std::string RemoveTabs(std::string_view text);

}  // namespace document
