#include "win32/file_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "win32/window.h"
#include "win32/window_dpi.h"

namespace win {

int LargeIconSize(int dpi) { return MetricAt(SM_CXICON, dpi); }

OwnedIcon AssociatedIcon(std::wstring& path, int& number, int size) {
  if (number < 0 || number > 0xFFFF) return {};
  // The call may write the icon's source path into the buffer.
  std::vector<wchar_t> buffer(std::max<std::size_t>(MAX_PATH, path.size() + 1), L'\0');
  std::copy(path.begin(), path.end(), buffer.begin());
  WORD index = static_cast<WORD>(number);
  OwnedIcon icon(ExtractAssociatedIconW(Instance(), buffer.data(), &index));
  if (!icon) return icon;
  path = buffer.data();
  number = index;
  // That icon has the system's large icon size; another size comes from the
  // file that holds the icon, which the call named.
  if (size == GetSystemMetrics(SM_CXICON)) return icon;
  HICON sized = nullptr;
  if (PrivateExtractIconsW(path.c_str(), number, size, size, &sized, nullptr, 1, 0) == 1 && sized) {
    return OwnedIcon(sized);
  }
  return icon;
}

OwnedIcon AssociatedIcon(const std::wstring& path, int size) {
  std::wstring source = path;
  int number = 0;
  return AssociatedIcon(source, number, size);
}

}  // namespace win
