// The root directory dialog ("Opciones") driven from outside, the same from
// each of the three windows that open it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "creator/texts.h"
#include "creator/win/config_dialog.h"
#include "driver/driver.h"

namespace config_test {

// Checks that the dialog shows its five controls, with their texts and the
// root directory `root` in its field.
inline void ExpectConfigShown(HWND config, const std::wstring& root) {
  using creator::Config;
  namespace texts = creator::texts;
  const struct {
    int id;
    const wchar_t* class_name;
    std::wstring text;
  } controls[] = {
      {Config::kLabel, L"Static", texts::kConfigLabel},
      {Config::kTextBox, L"Edit", root},
      {Config::kBtnSearch, L"Button", L""},
      {IDOK, L"Button", texts::kConfigChange},
      {IDCANCEL, L"Button", texts::kConfigCancel},
  };
  for (const auto& c : controls) {
    const HWND control = GetDlgItem(config, c.id);
    SCOPED_TRACE(testing::Message() << "control " << c.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ui::ClassName(control), c.class_name);
    EXPECT_EQ(ui::WindowText(control), c.text);
    EXPECT_EQ(ui::WhyUnreachable(control), L"");
  }
}

// Types `root` into the dialog and presses "Cambiar"; true when it closed.
inline bool ChangeRoot(HWND config, const std::wstring& root) {
  ui::SetEditText(GetDlgItem(config, creator::Config::kTextBox), root);
  ui::ClickButton(GetDlgItem(config, IDOK));
  return ui::WaitForWindowGone(config, ui::kWait);
}

}  // namespace config_test
