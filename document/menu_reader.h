// What each of the launcher's reading steps takes from the menu document:
// the configuration, the categories, and the items of one category. Each step
// parses the whole document anew and returns the assignments it would make, in
// order, and the error it stopped at; the launcher's window side carries them
// out, autorun-check reports them. The walk itself is menu_reading.h's, which
// the creator's opening of a document shares. Each step takes the file's bytes
// as they are and reads them as text_encoding.h decides; the texts it hands
// out are bytes in the encoding it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/colour.h"
#include "document/text_encoding.h"

namespace document {

// Why a reading step stopped. The launcher shows only its fixed message per
// step; the detail is for authors (autorun-check).
struct StepError {
  // Text the document gives is quoted in the reading's encoding; a parser's
  // error is told in its own words, in the ANSI code page.
  std::string detail;
  // Set when the parser rejected the document.
  std::optional<std::int32_t> parse_error_number;
};

// ---- LoadConfig ----

struct ConfigAssignment {
  enum class Target {
    kTabStripBold,    // flag
    kWindowCaption,   // text
    kWindowColour,    // colour: window background, the disk strip's and the text line's too
    kTextCaption,     // text, TABs removed
    kTextColour,      // colour: the text line's and the disk strip's texts
    kBoxHeaderLight,  // colour, on the template box
    kBoxHeaderDark,   // colour, on the template box
    kBoxText,         // colour, on the template box
    kBoxBorder,       // colour, on the template box
  };
  Target target;
  std::string text;
  Colour colour = 0;
  bool flag = false;
};

struct ConfigReading {
  std::vector<ConfigAssignment> assignments;  // what was applied before any error
  std::optional<StepError> error;
  TextEncoding encoding = TextEncoding::kAnsi;  // of every text above
};

ConfigReading ReadConfig(std::string_view document_bytes);

// ---- LoadCategories ----

struct CategoriesReading {
  // One caption per tab: " caption " with a blank on each side, or "Indefinido".
  std::vector<std::string> tab_captions;
  // Position (from 1) of the categories element among the root's children; 0
  // when none was found.
  std::int32_t tabs_index = 0;
  std::optional<StepError> error;
  TextEncoding encoding = TextEncoding::kAnsi;  // of the captions
};

CategoriesReading ReadCategories(std::string_view document_bytes);

// ---- LoadItems ----

// A launch target as the document gives it: joined to the launcher's folder
// (folder + "\" + text) unless it is an address, which is used as it is.
struct TargetText {
  bool in_launcher_folder = true;
  std::string text;
};

struct BoxAssignment {
  enum class Property {
    kCaption,        // text
    kExe1,           // target
    kParam1,         // text
    kBtnGoCaption,   // text
    kMinimized1,     // flag
    kBtnSecEna,      // number
    kExe2,           // target
    kParam2,         // text
    kBtnSecCaption,  // text
    kMinimized2,     // flag
    kInfo,           // text, TABs removed
    kPicture,        // target (always in the launcher folder): load it when the file exists
  };
  Property property;
  std::string text;
  TargetText target;
  bool flag = false;
  std::int32_t number = 0;
};

// The assignments of one item box, in document order (a field given twice is
// applied twice).
struct ItemFill {
  std::vector<BoxAssignment> assignments;
};

struct ItemsReading {
  std::vector<ItemFill> items;
  std::optional<StepError> error;
  TextEncoding encoding = TextEncoding::kAnsi;  // of every text and target
};

// The items of tab number `tab` (from 0): category `tab` + 1 of the root's
// child number `tabs_index`, taken by position whatever its name.
ItemsReading ReadItems(std::string_view document_bytes, std::int32_t tabs_index, std::int32_t tab);

}  // namespace document
