/*
 * Holds two preset tables indexed by Theme, one per variant, in the field order of ThemeColours:
 * header light, header dark, body light, body dark, border, text. ThemePreset bounds-checks the
 * index. ApplyTheme copies a preset's colours into properties and reports whether it did. Row 0 of
 * each table equals a new box's colours, so theme 0 restores them.
 */
#include "itembox/theme.h"

#include <array>

namespace itembox {

namespace {

// Launcher presets leave the body colours alone; they are filled only so that
// both tables have one shape.
constexpr std::array<ThemeColours, 2> kLauncherThemes = {{
    {16244947, 15582631, 0, 0, 14467501, 8072450},
    {8421504, 0, 0, 0, 12632256, 12632256},
}};

constexpr std::array<ThemeColours, 12> kCreatorThemes = {{
    {16244947, 15582631, 16577775, 16443612, 14467501, 8072450},
    {15523027, 14334632, 16315119, 15853021, 14070944, 4925975},
    {14214600, 11651986, 15857131, 14805973, 11191944, 2177792},
    {14740200, 12768977, 16054519, 15200237, 12374989, 3295041},
    {15852488, 14993810, 16446955, 16116437, 14861448, 5585152},
    {14349027, 11920840, 15858421, 14939626, 11461571, 2381624},
    {13820669, 10995450, 15726078, 14543357, 10469626, 1455725},
    {14934998, 13224366, 16119280, 15395552, 12895398, 3750173},
    {15390687, 14004415, 16249331, 15720934, 13740473, 4595759},
    {14078715, 11446008, 15790078, 14736892, 10985207, 1906026},
    {15526633, 14276307, 16316407, 15855598, 14078671, 4867908},
    {15006460, 12185332, 15662333, 14481402, 9822698, 6739425},
}};

}  // namespace

std::optional<ThemeColours> ThemePreset(Variant variant, std::int32_t theme) {
  // Negative themes are refused before the cast to an unsigned index.
  if (theme < 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(theme);
  if (variant == Variant::kLauncher) {
    if (index >= kLauncherThemes.size()) return std::nullopt;
    return kLauncherThemes[index];
  }
  if (index >= kCreatorThemes.size()) return std::nullopt;
  return kCreatorThemes[index];
}

bool ApplyTheme(ItemBoxProperties& props, Variant variant) {
  auto preset = ThemePreset(variant, props.Theme);
  // An unknown theme changes no colour. ItemBox::SetTheme then skips its redraw, though the Theme
  // value itself has already been assigned.
  if (!preset) return false;
  props.HeaderLightColor = preset->HeaderLightColor;
  props.HeaderDarkColor = preset->HeaderDarkColor;
  // The launcher keeps its own body colours; otherwise the placeholder zeros in its table would
  // overwrite them.
  if (variant == Variant::kCreator) {
    props.BackLightColor = preset->BackLightColor;
    props.BackDarkColor = preset->BackDarkColor;
  }
  props.BorderColor = preset->BorderColor;
  props.TextColor = preset->TextColor;
  return true;
}

}  // namespace itembox
