// Any bytes through the launcher's three reading steps: no crash, no hang, and
// the steps agree with each other about the categories they found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "launcher/menu_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  launcher::ReadConfig(bytes);
  launcher::CategoriesReading categories = launcher::ReadCategories(bytes);
  Require(categories.error.has_value() == (categories.tabs_index == 0));

  auto tabs = static_cast<std::int32_t>(categories.tab_captions.size());
  for (std::int32_t tab = 0; tab <= tabs && tab < 64; ++tab) {
    launcher::ItemsReading items = launcher::ReadItems(bytes, categories.tabs_index, tab);
    // Every category that became a tab can be loaded from the same bytes, and
    // nothing past the last one can.
    Require(items.error.has_value() == (tab == tabs || categories.error.has_value()));
    Require(!items.error || items.items.empty());
  }
  return 0;
}
