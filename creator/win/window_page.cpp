#include "creator/win/window_page.h"

namespace creator {

bool WindowPage::OnCreate() { return true; }

std::wstring WindowPage::Title() const { return L""; }

std::wstring WindowPage::WindowText() const { return L""; }

void WindowPage::Capture(tDocConfig&) const {}

}  // namespace creator
