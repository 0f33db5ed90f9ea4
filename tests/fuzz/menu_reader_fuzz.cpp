// Any bytes through the launcher's three reading steps: no crash, no hang, and
// the steps agree with each other about the categories they found, and with
// the creator's opening of the same bytes about what stops and what is there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/menu_opening.h"
#include "document/menu_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const document::ConfigReading config = document::ReadConfig(bytes);
  document::CategoriesReading categories = document::ReadCategories(bytes);
  Require(categories.error.has_value() == (categories.tabs_index == 0));
  const document::MenuOpening opened = document::OpenMenuDocument(bytes);
  // One decision of the encoding for every step and the opening.
  Require(config.encoding == categories.encoding && opened.encoding == config.encoding);
  Require(opened.config_problem.has_value() == config.error.has_value());
  Require(opened.categories_problem.has_value() == categories.error.has_value());
  Require(opened.categories.size() == categories.tab_captions.size());

  auto tabs = static_cast<std::int32_t>(categories.tab_captions.size());
  for (std::int32_t tab = 0; tab <= tabs && tab < 64; ++tab) {
    document::ItemsReading items = document::ReadItems(bytes, categories.tabs_index, tab);
    Require(items.encoding == config.encoding);
    // Every category that became a tab can be loaded from the same bytes, and
    // nothing past the last one can.
    Require(items.error.has_value() == (tab == tabs || categories.error.has_value()));
    Require(!items.error || items.items.empty());
    if (!items.error) {
      Require(items.items.size() == opened.categories[static_cast<std::size_t>(tab)].Items.size());
    }
  }
  return 0;
}
